#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/sibling_list.h"

namespace Engine {

/// Where a scene object is, and its place in the hierarchy. A pose that is not finite is refused.
class Transform final : public Component {
 public:
  /// Walks of the hierarchy recurse, so its depth is limited.
  static constexpr int kMaxDepth = 512;

  /// The position in the parent's space, in world units.
  const Vector3& local_position() const { return local_position_; }
  /// The rotation relative to the parent.
  const Quaternion& local_rotation() const { return local_rotation_; }
  /// The scale relative to the parent; 1 on each axis by default.
  const Vector3& local_scale() const { return local_scale_; }
  /// The rotation relative to the parent as Euler angles in degrees, about z, then x, then y.
  Vector3 local_euler_angles() const { return ToEuler(local_rotation_); }
  void set_local_position(const Vector3& position);
  void set_local_rotation(const Quaternion& rotation);
  void set_local_scale(const Vector3& scale);
  void set_local_euler_angles(const Vector3& degrees) { set_local_rotation(FromEuler(degrees)); }

  /// The position in the world, in world units; setting it moves the local position to match.
  Vector3 position() const;
  /// The rotation in the world.
  Quaternion rotation() const;
  /// The rotation in the world as Euler angles in degrees.
  Vector3 euler_angles() const { return ToEuler(rotation()); }
  /// The scale in the world, as far as one vector can tell it under rotated parents.
  Vector3 world_scale() const;
  void set_position(const Vector3& position);
  void set_rotation(const Quaternion& rotation);
  void set_euler_angles(const Vector3& degrees) { set_rotation(FromEuler(degrees)); }

  /// The object's own x axis in the world, of length 1.
  Vector3 right() const { return rotation() * kRight; }
  /// The object's own y axis in the world, of length 1.
  Vector3 up() const { return rotation() * kUp; }
  /// The object's own z axis in the world, of length 1.
  Vector3 forward() const { return rotation() * kForward; }

  const Matrix4& local_to_world() const;

  /// Changes whenever the pose in the world may have changed.
  uint32_t version() const;

  /// From now on the object's components get `OnMove` at the first change after the pose was read.
  void ReportMoves() { reports_moves_ = true; }

  /// A point of the object's own space in the world.
  Vector3 TransformPoint(const Vector3& local_point) const;
  /// Along an axis without scale the result is 0.
  Vector3 InverseTransformPoint(const Vector3& world_point) const;

  /// Turns the object so that its z axis points at the world point, its y axis as near up as it
  /// can be.
  void LookAt(const Vector3& world_point);
  /// Turns about an axis of its own.
  void Rotate(const Vector3& local_axis, float degrees);
  /// Turns the object by `degrees` about the axis through the world point.
  void RotateAround(const Vector3& world_point, const Vector3& world_axis, float degrees);

  /// The parent's transform, or nil for a root.
  Ref<Transform> parent() const { return parent_; }

  /// Becomes the last child of `parent`, or a root. With `keep_world` the pose in the world stays;
  /// otherwise the local one does.
  void SetParent(Ref<Transform> parent, bool keep_world = true);

  /// Lasts until the hierarchy changes, so not across a callback.
  std::span<Transform* const> children() const { return children_.items(); }
  /// The number of children.
  int child_count() const { return static_cast<int>(children_.size()); }
  /// The child at `index`, from 0; an index outside raises an error.
  Transform& GetChild(int index) const;

  /// The descendant at a path of child names, "A/B", or none.
  Ref<Transform> Find(std::string_view path) const;

  /// True for `ancestor` itself too.
  bool IsChildOf(const Transform& ancestor) const;

  /// The place among its siblings, from 0, which sets the order of drawing UI.
  int sibling_index() const;
  /// An index outside the siblings means the last place.
  void set_sibling_index(int index);

  void Destroy() override;

  static void Declare(Class<Transform>& c);

 private:
  friend class SceneObject;
  friend class SiblingList;

  Transform();

  SiblingList& siblings() const;
  void CheckCanMoveUnder(const Transform* parent) const;
  int Height() const;
  void MarkMoved();
  void Refresh() const;

  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = kOne;

  /// While this is set, it is set on every descendant too.
  mutable bool moved_ = true;
  bool reports_moves_ = false;
  mutable uint32_t version_ = 0;
  Transform* parent_ = nullptr;
  SiblingList children_;
  size_t place_ = 0;

  mutable Quaternion rotation_;
  mutable Matrix4 local_to_world_;
};

}  // namespace Engine

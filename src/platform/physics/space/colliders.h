#pragma once

#include "platform/physics/space/collider.h"

// The shapes of collider. A measure that is not finite or is absurdly large gives no shape.

namespace Engine {

class Mesh;

/// A box of `size`, centred on its object, for ray casts and contacts.
class BoxCollider : public Collider {
 public:
  /// The box's extent along each of its object's axes, before its scale.
  const Vector3& size() const { return size_; }
  void set_size(const Vector3& size) { Reshape(size_, size); }

  std::shared_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

  static void Declare(Class<BoxCollider>& c);

 private:
  Vector3 size_ = kOne;
};

/// A sphere of `radius`, centred on its object, for ray casts and contacts.
class SphereCollider : public Collider {
 public:
  /// The radius, before the object's scale.
  float radius() const { return radius_; }
  void set_radius(float radius) { Reshape(radius_, radius); }

  std::shared_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

  static void Declare(Class<SphereCollider>& c);

 private:
  float radius_ = 0.5f;
};

/// Upright; its height includes the two caps.
class CapsuleCollider : public Collider {
 public:
  /// The radius, before the object's scale.
  float radius() const { return radius_; }
  void set_radius(float radius) { Reshape(radius_, radius); }
  /// The height from end to end, the caps included.
  float height() const { return height_; }
  void set_height(float height) { Reshape(height_, height); }

  std::shared_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

  static void Declare(Class<CapsuleCollider>& c);

 private:
  float radius_ = 0.5f;
  float height_ = 2;
};

/// The triangles of a mesh; assign it again after changing them.
class MeshCollider : public Collider {
 public:
  /// The mesh whose triangles it is; set it again after changing them.
  const Shared<Mesh>& mesh() const { return mesh_; }
  void set_mesh(const Shared<Mesh>& mesh) { Reshape(mesh_, mesh); }

  std::shared_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

  static void Declare(Class<MeshCollider>& c);

 private:
  Shared<Mesh> mesh_;
};

}  // namespace Engine

/*
 * Stores a pose relative to the parent and derives the pose in the world from it on demand. Local
 * setters refuse values that are not finite and mark the transform and its descendants as moved;
 * reading a world value refreshes the ancestors, then this transform, and clears the mark. World
 * setters convert into the parent's space and end in the local ones. A change of parent is checked
 * first, then the pose is converted if asked, the sibling lists are relinked, and the scene object
 * is told.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

[[noreturn, gnu::noinline]] void ThrowNotFinite(const char* what, const Transform& transform) {
  throw Error("the {} given to {} is not finite", what, transform.name());
}

// Throws before the caller's assignment takes place, so a refused value leaves the old one as it
// was.
template <class T>
const T& Finite(const T& value, const char* what, const Transform& transform) {
  if (!IsFinite(value)) ThrowNotFinite(what, transform);
  return value;
}

Vector3 DivideOrZero(const Vector3& a, const Vector3& b) {
  // A scale of 0 cannot be undone, so (4, 6, 1) over (2, 0, 1) gives (2, 0, 1) instead of an
  // infinity.
  const auto divide = [](float x, float y) { return std::abs(y) > 1e-20f ? x / y : 0; };
  return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

Transform::Transform() {
  started_ = true;
  declined_.fill(true);
}

void Transform::set_local_position(const Vector3& position) {
  local_position_ = Finite(position, "position", *this);
  MarkMoved();
}

void Transform::set_local_rotation(const Quaternion& rotation) {
  // Normalized on each store, so that rounding does not build up over many calls to Rotate.
  local_rotation_ = Normalized(Finite(rotation, "rotation", *this));
  MarkMoved();
}

void Transform::set_local_scale(const Vector3& scale) {
  local_scale_ = Finite(scale, "scale", *this);
  MarkMoved();
}

Vector3 Transform::position() const {
  return parent_ ? Vector3(local_to_world()[3]) : local_position_;
}

Quaternion Transform::rotation() const {
  Refresh();
  return rotation_;
}

Vector3 Transform::world_scale() const {
  if (!parent_) return local_scale_;
  // Taking the rotation off leaves the scale on the diagonal. An unscaled child turned 90 degrees
  // about z under a parent scaled (2, 1, 1) gives (1, 2, 1). Any skew lies off the diagonal and is
  // dropped.
  const glm::mat3 unturned = glm::mat3_cast(Inverse(rotation())) * glm::mat3(local_to_world());
  return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

void Transform::set_position(const Vector3& position) {
  set_local_position(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::set_rotation(const Quaternion& rotation) {
  // The world rotation is the parent's times the local one, so the parent's inverse goes on the
  // left.
  set_local_rotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

const Matrix4& Transform::local_to_world() const {
  Refresh();
  return local_to_world_;
}

uint32_t Transform::version() const {
  Refresh();
  return version_;
}

Vector3 Transform::TransformPoint(const Vector3& local_point) const {
  return MultiplyPoint(local_to_world(), local_point);
}

// Goes down from the root, undoing position, rotation and scale at each level, the reverse of the
// order in Refresh. For a root at (1, 0, 0) with scale 2 and no rotation, the world point (5, 0,
// 0) becomes (2, 0, 0).
Vector3 Transform::InverseTransformPoint(const Vector3& world_point) const {
  const Vector3 point = parent_ ? parent_->InverseTransformPoint(world_point) : world_point;
  return DivideOrZero(Inverse(local_rotation_) * (point - local_position_), local_scale_);
}

void Transform::LookAt(const Vector3& world_point) {
  const Vector3 direction = world_point - position();
  // A point at the object's own position gives no direction, so the rotation is then left alone.
  if (Magnitude(direction) > kTinyLength) set_rotation(LookRotation(direction));
}

void Transform::Rotate(const Vector3& local_axis, float degrees) {
  // The turn is the right-hand factor, which makes the axis local; RotateAround puts it on the
  // left for a world axis.
  set_local_rotation(local_rotation_ * AngleAxis(degrees, local_axis));
}

void Transform::RotateAround(const Vector3& world_point, const Vector3& world_axis, float degrees) {
  const Quaternion turn = AngleAxis(degrees, world_axis);
  // Turns the offset from the point: half a turn about y through (1, 0, 0) takes (3, 0, 0) to (-1,
  // 0, 0).
  set_position(world_point + turn * (position() - world_point));
  set_rotation(turn * rotation());
}

void Transform::SetParent(Ref<Transform> parent, bool keep_world) {
  Transform* const target = parent.get();
  if (target == parent_) return;
  CheckCanMoveUnder(target);
  if (keep_world) {
    // All three values are worked out before any is stored, because they are read through the
    // present local pose and the old parent.
    const Vector3 position =
        target ? target->InverseTransformPoint(this->position()) : this->position();
    const Quaternion turn = target ? Inverse(target->rotation()) * rotation() : rotation();
    const Vector3 scale = DivideOrZero(world_scale(), target ? target->world_scale() : kOne);
    set_local_scale(scale);
    set_local_position(position);
    set_local_rotation(turn);
  }
  // siblings() follows parent_, so the old list must be left before the link changes and the new
  // one joined after it.
  siblings().Remove(*this);
  parent_ = target;
  siblings().Add(*this);
  MarkMoved();
  object().AfterParentChange();
}

void Transform::CheckCanMoveUnder(const Transform* parent) const {
  if (object().IsDying() || (parent && parent->object().IsDying())) {
    throw Error("{} cannot change its parent while one of them is being destroyed", name());
  }
  // Counts the levels of the joined tree: a subtree of height 3 under a parent that has one
  // ancestor gives 3 + 2 = 5.
  int depth = Height();
  for (; parent; parent = parent->parent_, ++depth) {
    if (parent == this) throw Error("{} cannot become its own descendant", name());
  }
  if (depth > kMaxDepth) throw Error("the hierarchy cannot be deeper than {}", kMaxDepth);
}

int Transform::Height() const {
  int below = 0;
  for (const Transform* child : children()) below = std::max(below, child->Height());
  return below + 1;
}

Transform& Transform::GetChild(int index) const {
  return *children()[CheckIndex(index, children_.size())];
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* child : children()) {
    if (child->name() != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // Names may repeat, so a failed branch does not end the search: with two children A, of which
    // only the second has a B, "A/B" is still found. Inactive objects count here, unlike in
    // SceneObject::Find.
    if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Transform::sibling_index() const {
  // A destroyed transform has left its list, so its place_ no longer means anything.
  if (!IsAlive()) ThrowMissingObject();
  return static_cast<int>(siblings().IndexOf(*this));
}

void Transform::set_sibling_index(int index) {
  if (index == sibling_index()) return;
  // A negative index turns into a huge size_t, which Move limits to the last place.
  siblings().Move(*this, static_cast<size_t>(index));
  Use<Scene>().NoteHierarchyChange();
}

void Transform::Destroy() { throw Error("the transform of {} goes only with its object", name()); }

SiblingList& Transform::siblings() const {
  return parent_ ? parent_->children_ : Use<Scene>().roots();
}

void Transform::MarkMoved() {
  // A mark set earlier covers the descendants already, so the walk can stop. It also means that no
  // further OnMove comes until the pose has been read.
  if (std::exchange(moved_, true)) return;
  if (reports_moves_) {
    for (Component* component : object().components()) component->OnMove();
  }
  if (children_.size() == 0) return;
  for (Transform* child : children()) child->MarkMoved();
}

void Transform::Refresh() const {
  if (!moved_) return;
  Matrix4 local = glm::mat4_cast(local_rotation_);
  // Scaling the columns of the rotation makes a point be scaled first, then turned, and moved
  // last.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= local_scale_[axis];
  local[3] = Vector4(local_position_, 1);
  // local_to_world() refreshes the parent, which the next line relies on when it reads the
  // parent's rotation_ directly.
  local_to_world_ = parent_ ? parent_->local_to_world() * local : local;
  rotation_ = parent_ ? parent_->rotation_ * local_rotation_ : local_rotation_;
  moved_ = false;
  // Several setters in a row raise the version by one only, at the next read.
  ++version_;
}

void Transform::Declare(Class<Transform>& c) {
  using T = Transform;
  c.Name("Engine.Transform").Base<Component>();
  c.Property<&T::position, &T::set_position>("position", kScripted);
  c.Property<&T::rotation, &T::set_rotation>("rotation", kScripted);
  c.Property<&T::euler_angles, &T::set_euler_angles>("euler_angles", kScripted);
  c.Property<&T::local_position, &T::set_local_position>("local_position");
  c.Property<&T::local_rotation, &T::set_local_rotation>("local_rotation");
  c.Property<&T::local_scale, &T::set_local_scale>("local_scale");
  c.Property<&T::local_euler_angles, &T::set_local_euler_angles>("local_euler_angles", kScripted);
  c.Property<&T::world_scale>("world_scale");
  c.Property<&T::right>("right");
  c.Property<&T::up>("up");
  c.Property<&T::forward>("forward");
  c.Property<&T::child_count>("child_count");
  c.Property<&T::sibling_index, &T::set_sibling_index>("sibling_index", kScripted);
  c.Property(
      "parent", [](T& self) { return self.parent(); },
      [](T& self, Ref<T> parent) { self.SetParent(parent); }, kScripted);
  c.Method<&T::SetParent>("SetParent");
  // A member pointer does not carry the default argument, so the form that keeps the world pose is
  // declared by itself.
  c.Method("SetParent", [](T& self, Ref<T> parent) { self.SetParent(parent); });
  c.Method<&T::GetChild>("GetChild");
  c.Method<&T::Find>("Find");
  c.Method<&T::IsChildOf>("IsChildOf");
  c.Method<&T::TransformPoint>("TransformPoint");
  c.Method<&T::InverseTransformPoint>("InverseTransformPoint");
  c.Method<&T::LookAt>("LookAt");
  c.Method<&T::Rotate>("Rotate");
  c.Method<&T::RotateAround>("RotateAround");
}

}  // namespace Engine

#pragma once

#include <memory>

#include "platform/scene/component.h"

class btCollisionShape;

namespace Engine {

/// A shape in space that rays hit, the pointer presses and triggers notice. It follows its object;
/// nothing pushes it.
class Collider : public SwitchableComponent {
 public:
  /// A trigger reports what overlaps it.
  bool is_trigger = false;

  /// In the object's own space.
  const Vector3& center() const { return center_; }
  void set_center(const Vector3& center) { Reshape(center_, center); }

  /// The shape at the object's scale, around its centre; null when there is none.
  virtual std::shared_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;

  static void Declare(Class<Collider>& c);

 protected:
  Collider() = default;

  template <class T>
  void Reshape(T& member, const T& value) {
    member = value;
    NoteChange(true);
  }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMove() override { NoteChange(false); }
  void NoteChange(bool of_shape);

  Vector3 center_;
};

/// For a component beside a collider. Both objects hear of an overlap when either is a trigger.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  /// Also when one of the two colliders is switched off or destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// For a component beside a collider that the pointer's first button can press.
class ColliderPointerListener {
 public:
  virtual ~ColliderPointerListener() = default;

  virtual void OnColliderDown() {}
  /// The press ended over the same collider; `OnColliderUp` follows.
  virtual void OnColliderClick() {}
  /// The press ended, wherever the pointer is.
  virtual void OnColliderUp() {}
};

}  // namespace Engine

#pragma once

#include "platform/scene/component.h"

namespace Engine {

/// A shape in the x-y plane. It moves with the `RigidBody2D` of its object, or without one stays
/// where its object is put.
class Collider2D : public SwitchableComponent {
 public:
  /// A box of `half_size`, or a circle when `radius` is above 0.
  struct Shape {
    Vector2 half_size;
    float radius = 0;

    bool operator==(const Shape&) const = default;
  };

  /// A trigger reports what overlaps it, and stops nothing.
  bool is_trigger = false;
  /// Where the shape's centre is, from its object's position, in world units.
  Vector2 offset;
  /// How much the shape grips what it slides on, from 0 up; a negative one counts as 0.
  float friction = 0.4f;
  /// How much of its speed a bounce gives back, 0 … 1.
  float bounciness = 0;

  /// `scale` is not negative.
  virtual Shape ShapeAt(const Vector2& scale) const = 0;

  static void Declare(Class<Collider2D>& c);

 protected:
  Collider2D() = default;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A rectangle of `size` in the plane, centred on its object.
class BoxCollider2D : public Collider2D {
 public:
  /// The width and height, in world units before the object's scale.
  Vector2 size{1, 1};

  Shape ShapeAt(const Vector2& scale) const override { return {size * scale * 0.5f}; }

  static void Declare(Class<BoxCollider2D>& c);
};

/// A circle of `radius` in the plane, centred on its object.
class CircleCollider2D : public Collider2D {
 public:
  /// The radius, in world units before the object's scale.
  float radius = 0.5f;

  Shape ShapeAt(const Vector2& scale) const override {
    return {{}, radius * std::max(scale.x, scale.y)};
  }

  static void Declare(Class<CircleCollider2D>& c);
};

/// A collision as one of its two sides sees it.
struct Collision2D {
  /// The other side's.
  Ref<Collider2D> collider;
  /// Where the two touch, in world units.
  Vector2 point;
  /// Away from the other side.
  Vector2 normal;
  /// Of the other side against this one, before they met.
  Vector2 relative_velocity;

  static void Declare(Class<Collision2D>& c);
};

/// For a component beside a `Collider2D`. A collision needs a dynamic body on one side; a trigger
/// notices any collider. An exit also comes when either collider is switched off or destroyed.
class ContactListener2D {
 public:
  virtual ~ContactListener2D() = default;

  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace Engine

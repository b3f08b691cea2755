#include "platform/math/geometry.h"

#include "platform/reflect/class.h"

namespace Engine {
namespace {

float& Cell(Matrix4& m, int row, int column) {
  return m[static_cast<int>(CheckIndex(column, 4))][static_cast<int>(CheckIndex(row, 4))];
}

}  // namespace

void Declare(Class<Matrix4>& c) {
  c.Name("Engine.Matrix4");
  c.Constructor<>();
  /// The number at `row` and `column`, each 0 … 3; an error beyond.
  c.Method("Get", [](Matrix4& m, int row, int column) { return Cell(m, row, column); });
  /// Sets the number at `row` and `column`, each 0 … 3; an error beyond.
  c.Method("Set",
           [](Matrix4& m, int row, int column, float value) { Cell(m, row, column) = value; });
  /// The product of this and `other`, which acts as `other` first and then this.
  c.Method("Multiply", [](Matrix4& m, const Matrix4& other) { return m * other; });
  /// `point` moved by the full matrix, as a position.
  c.Method("MultiplyPoint", [](Matrix4& m, Vector3 point) { return MultiplyPoint(m, point); });
  /// The matrix that undoes this; for one that cannot be undone, its numbers are not finite.
  c.Property("inverse", [](Matrix4& m) { return Inverse(m); });
}

void Bounds::Declare(Class<Bounds>& c) {
  c.Name("Engine.Bounds");
  c.Field<&Bounds::center>("center");
  c.Field<&Bounds::size>("size");
  c.Property<&Bounds::min>("min");
  c.Property<&Bounds::max>("max");
}

bool Rect::Contains(const Vector2& point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

void Rect::Declare(Class<Rect>& c) {
  c.Name("Engine.Rect");
  c.Constructor<>();
  /// An empty rectangle at the origin, or one of x, y, width and height.
  c.Constructor<float, float, float, float>();
  c.Field<&Rect::x>("x");
  c.Field<&Rect::y>("y");
  c.Field<&Rect::width>("width");
  c.Field<&Rect::height>("height");
  c.Property<&Rect::min>("min");
  c.Property<&Rect::max>("max");
  c.Property<&Rect::size>("size");
  c.Property<&Rect::center>("center");
  c.Method<&Rect::Contains>("Contains");
}

}  // namespace Engine

#pragma once

#include <optional>

#include "platform/scene/scene_object.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

/// The rectangle of a UI element, laid out within its parent's. The pivot is at the transform's
/// position, so moving the transform moves the rectangle. Values that are not finite are refused.
class RectTransform final : public Component {
 public:
  /// The object's rectangle; it gets one of 100 x 100 if it has none.
  static RectTransform& Of(SceneObject& object) {
    return *object.GetOrAddComponent<RectTransform>();
  }

  /// A new child object whose rectangle fills that of `parent`.
  static RectTransform& NewChild(SceneObject& parent, std::string name);

  /// The lower left of two corners within the parent's rectangle, as fractions of it: (0, 0) is
  /// the parent's lower left corner and (1, 1) its upper right.
  const Vector2& anchor_min() const { return anchor_min_; }
  /// The upper right of the two corners, as fractions of the parent's rectangle.
  const Vector2& anchor_max() const { return anchor_max_; }
  void set_anchor_min(const Vector2& anchor) { Set(anchor_min_, anchor); }
  void set_anchor_max(const Vector2& anchor) { Set(anchor_max_, anchor); }
  void SetAnchors(const Vector2& min, const Vector2& max);

  /// The point that the transform's position is at, as a fraction of the rectangle itself.
  const Vector2& pivot() const { return pivot_; }
  void set_pivot(const Vector2& pivot) { Set(pivot_, pivot); }

  /// How much larger the rectangle is than the space between its anchors, in units of the canvas.
  const Vector2& size_delta() const { return size_delta_; }
  void set_size_delta(const Vector2& delta) { Set(size_delta_, delta); }
  /// Sets the size of the rectangle, in units of the canvas, whatever its anchors.
  void SetSize(const Vector2& size);

  /// The pivot's offset from its place between the anchors, in units of the canvas.
  Vector2 anchored_position() const;
  void set_anchored_position(const Vector2& position);

  /// In the object's own space.
  const Rect& rect() const { return rect_; }

  /// Where a screen point meets the rectangle's plane, in the object's own space. `camera` is none
  /// on an overlay canvas.
  std::optional<Vector2> ScreenToLocal(const Vector2& screen_point, Ref<Camera> camera) const;
  bool ContainsScreenPoint(const Vector2& screen_point, Ref<Camera> camera) const;

  static void Declare(Class<RectTransform>& c);

 private:
  void OnCreate() override { OnParentChange(); }
  void OnParentChange() override;

  void Set(Vector2& setting, const Vector2& value);
  bool HasBeenMoved() const { return Vector2(transform().local_position()) != placed_at_; }
  Rect ParentRect() const;
  Vector2 AnchorPoint(const Rect& parent) const;
  void Place(const Vector2& anchored_position);

  Vector2 anchor_min_{0.5f};
  Vector2 anchor_max_{0.5f};
  Vector2 pivot_{0.5f};
  Vector2 size_delta_{100};
  Rect rect_{-50, -50, 100, 100};

  // As of the last layout. Keeping all three lets the anchored position stay exact, however often
  // the parent changes size, and still follow a move of the transform.
  Vector2 anchored_position_;
  Vector2 anchor_point_;
  Vector2 placed_at_;
};

}  // namespace Engine::UI

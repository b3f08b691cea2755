#pragma once

#include "platform/ui/controls/scroll_motion.h"
#include "platform/ui/events/control_event.h"
#include "platform/ui/events/event_handler.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {

/// Moves its content under drags and the wheel. The content's parent is the view; a mask on it
/// hides what lies outside.
class ScrollRect : public ScriptComponent, public EventHandler {
 public:
  /// The rectangle that moves, whose parent is the view.
  Ref<RectTransform> content;
  /// Whether the content scrolls sideways.
  bool horizontal = true;
  /// Whether the content scrolls up and down.
  bool vertical = true;
  /// What scrolling does at the ends of the content.
  Movement movement = Movement::kElastic;
  /// Roughly how many seconds the content takes to spring back from beyond an end.
  float elasticity = 0.1f;
  /// Whether the content glides on after a drag ends.
  bool inertia = true;
  /// The share of the gliding speed that is left after a second, 0 … 1.
  float deceleration_rate = 0.135f;
  /// Units per notch of the wheel.
  float scroll_sensitivity = 60;
  /// Gets the normalized position, at most once per frame.
  Shared<ControlEvent> on_value_changed = Make<ControlEvent>();

  ScrollRect();

  /// From (0, 0), where the content's lower left corner shows, to (1, 1).
  Vector2 normalized_position() const;
  void set_normalized_position(const Vector2& position);

  void OnPrepareDrag(PointerEventData&) override { velocity_ = {}; }
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData&) override { grip_.reset(); }
  void OnScroll(PointerEventData& data) override;

  static void Declare(Class<ScrollRect>& c);

 private:
  void OnDisable() override;
  void OnLateUpdate() override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  RectTransform& View() const;
  /// Of the content's anchored position.
  ScrollMotion Motion(int axis) const;

  /// During a drag, the content's position relative to the pointer.
  std::optional<Vector2> grip_;
  Vector2 velocity_;
  Vector2 last_position_;
  std::optional<Vector2> reported_;
};

}  // namespace Engine::UI

#pragma once

#include <optional>

#include "platform/reflect/event.h"
#include "platform/tween/ease.h"
#include "platform/ui/controls/scroll_motion.h"
#include "platform/ui/events/event_handler.h"

namespace Engine::UI {

/// Turns drags on its element into a position that counts items, and lets it come to rest on one.
/// Dragging left or up leads to later items.
class Scroller : public ScriptComponent, public EventHandler {
 public:
  /// Whether it scrolls up and down rather than sideways.
  bool vertical = false;
  /// Unrestricted movement is for a view that loops.
  Movement movement = Movement::kElastic;
  /// Roughly how many seconds it takes to spring back from beyond the first or last item.
  float elasticity = 0.1f;
  /// How many items a drag across the whole rectangle passes.
  float scroll_sensitivity = 5;
  /// Whether it glides on after a drag ends.
  bool inertia = true;
  /// The share of the gliding speed that is left after a second, 0 … 1.
  float deceleration_rate = 0.03f;
  /// Whether it comes to rest on the nearest item once it slows down.
  bool snap = true;
  /// Below this many items per second, gliding gives way to the snap.
  float snap_velocity = 1;
  /// How long, in seconds, the move onto an item takes.
  float snap_duration = 0.25f;
  /// The curve of the move onto an item.
  Ease snap_ease = Ease::kOutCubic;

  Event<double> position_changed;
  /// The item on which it has come to rest.
  Event<int> selection_changed;

  Scroller();

  /// The scroll position, counted in items from the first.
  double position() const { return position_; }
  void SetTotalCount(int count);

  /// Without ends, this takes the shorter way round.
  void ScrollTo(int index, float seconds, Ease ease);
  void JumpTo(int index) { ScrollTo(index, 0, Ease::kLinear); }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData&) override { state_ = State::kGliding; }
  void OnScroll(PointerEventData& data) override;

  static void Declare(Class<Scroller>& c);

 private:
  enum class State { kResting, kDragged, kGliding, kTravelling };

  struct Journey {
    double from = 0;
    double to = 0;
    float seconds = 0;
    Ease ease = Ease::kLinear;
    float elapsed = 0;
  };

  void OnUpdate() override;
  void OnDisable() override;

  /// Seen from the current position, since a float cannot tell places in a long list apart.
  ScrollMotion Motion() const;
  /// The pointer's place along the rectangle, in items.
  std::optional<double> PlaceOf(const PointerEventData& data) const;
  double NearestItem(double position) const;
  void Glide(float seconds);
  void Travel(float seconds);
  void Depart(double to, float seconds, Ease ease);
  void MoveTo(double position);

  State state_ = State::kResting;
  int count_ = 0;
  double position_ = 0;
  double last_position_ = 0;
  /// During a drag, the position relative to the pointer.
  double grip_ = 0;
  float velocity_ = 0;
  Journey journey_;
};

}  // namespace Engine::UI

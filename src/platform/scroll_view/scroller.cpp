/*
 * Drives a scroll position, counted in items, through four states: resting, dragged, gliding and
 * travelling. Pointer events and ScrollTo switch the state, and OnUpdate advances the current one.
 * A released drag glides until it stops or departs for the nearest item. Every change of position
 * goes through MoveTo, which raises position_changed, and a finished journey raises
 * selection_changed too. Listeners may call back in, so the new state is set before either event
 * is raised.
 */
#include "platform/scroll_view/scroller.h"

#include "platform/system/time.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {
namespace {

/// No drag or glide leads further from the first item.
constexpr double kFarthest = 1e12;

}  // namespace

using enum EventKind;

Scroller::Scroller() : EventHandler({kBeginDrag, kDrag, kEndDrag, kScroll}) {}

void Scroller::SetTotalCount(int count) {
  count_ = std::max(count, 0);
  // A list that has become shorter must not leave the view beyond its end.
  if (state_ == State::kTravelling) journey_.to = NearestItem(journey_.to);
  // Zero seconds end the journey inside this call: at position 9 with 4 items left, a bounded view
  // jumps to 3 and raises selection_changed with 3.
  if (state_ == State::kResting && Motion().Limit(0) != 0) Depart(NearestItem(position_), 0, {});
}

void Scroller::ScrollTo(int index, float seconds, Ease ease) {
  CheckIndex(index, count_);
  double to = index;
  // Adds whole rounds to reach the copy of the item nearest to the position. With 10 items, going
  // from 9 to index 1 gives 1 + round(0.8) * 10 = 11, two items on instead of eight back.
  if (movement == Movement::kUnrestricted) to += std::round((position_ - to) / count_) * count_;
  Depart(to, seconds, ease);
}

void Scroller::OnBeginDrag(PointerEventData& data) {
  const std::optional<double> place = PlaceOf(data);
  if (!place) return;
  state_ = State::kDragged;
  grip_ = position_ - *place;
  last_position_ = position_;
  velocity_ = 0;
}

void Scroller::OnDrag(PointerEventData& data) {
  const std::optional<double> place = PlaceOf(data);
  if (state_ != State::kDragged || !place) return;
  // The difference is taken in double before it is narrowed, so small steps are not lost far along
  // a list.
  MoveTo(position_ + Motion().Drag(static_cast<float>(grip_ + *place - position_)));
}

void Scroller::OnScroll(PointerEventData& data) {
  const float notches = data.scroll_delta.x - data.scroll_delta.y;
  if (state_ == State::kDragged || notches == 0) return;
  // Counts from the target of a running journey, so quick notches add up: three from item 2 head
  // for item 5.
  const double from = state_ == State::kTravelling ? journey_.to : position_;
  Depart(NearestItem(from + (notches > 0 ? 1 : -1)), snap_duration, snap_ease);
}

void Scroller::OnUpdate() {
  const float seconds = Time::unscaled_delta_time();
  if (state_ == State::kDragged) {
    // Covers all movement since the last update, however many drag events came in between.
    const auto step = static_cast<float>(position_ - std::exchange(last_position_, position_));
    velocity_ = inertia ? ScrollMotion::Follow(velocity_, step, seconds) : 0;
  } else if (state_ == State::kGliding) {
    Glide(seconds);
  } else if (state_ == State::kTravelling) {
    Travel(seconds);
  }
}

void Scroller::OnDisable() {
  // A drag cut short here goes on as a glide, so the state does not depend on an end event still
  // arriving.
  if (state_ == State::kDragged) state_ = State::kGliding;
}

ScrollMotion Scroller::Motion() const {
  // Limits are offsets from the current position: at 3 of 10 items they are -3 and 6.
  const auto low = static_cast<float>(-position_);
  const auto high = static_cast<float>(std::max(count_ - 1, 0) - position_);
  return {movement, low, high, scroll_sensitivity, elasticity, deceleration_rate};
}

std::optional<double> Scroller::PlaceOf(const PointerEventData& data) const {
  const RectTransform& view = RectTransform::Of(object());
  const std::optional<Vector2> point = view.ScreenToLocal(data.position, data.camera);
  if (!point) return std::nullopt;
  const Vector2 share = *point / view.rect().size();
  // With a sensitivity of 5, dragging left by half the width adds 2.5 items.
  return (vertical ? share.y : -share.x) * scroll_sensitivity;
}

double Scroller::NearestItem(double position) const {
  if (movement == Movement::kUnrestricted) return std::round(position);
  return std::clamp<double>(std::round(position), 0, std::max(count_ - 1, 0));
}

void Scroller::Glide(float seconds) {
  const ScrollMotion motion = Motion();
  const bool is_within = motion.Limit(0) == 0;
  // Beyond the ends the snap takes over at any speed. The negated comparison lets a NaN velocity
  // end in a snap too.
  if (snap && (!is_within || !(std::abs(velocity_) > snap_velocity))) {
    return Depart(NearestItem(position_), snap_duration, snap_ease);
  }
  if (is_within && velocity_ == 0) state_ = State::kResting;
  MoveTo(position_ + motion.Glide(0, velocity_, seconds));
}

void Scroller::Depart(double to, float seconds, Ease ease) {
  state_ = State::kTravelling;
  velocity_ = 0;
  journey_ = {position_, to, seconds, ease};
  // JumpTo relies on this: a duration that is not positive arrives before the call returns,
  // without waiting for an update.
  if (!(seconds > 0)) Travel(0);
}

void Scroller::Travel(float seconds) {
  journey_.elapsed += seconds;
  if (journey_.elapsed < journey_.seconds) {
    const float progress = Eased(journey_.ease, journey_.elapsed / journey_.seconds);
    return MoveTo(LerpUnclamped(journey_.from, journey_.to, progress));
  }
  state_ = State::kResting;
  MoveTo(journey_.to);
  // A listener may have sent it elsewhere.
  if (state_ != State::kResting || count_ == 0) return;
  // Folds an unbounded position into the list: with 10 items, 11 becomes 1 and -1 becomes 9.
  selection_changed.Raise(ToInt(position_ - std::floor(position_ / count_) * count_));
}

void Scroller::MoveTo(double position) {
  // Written as a negation so that NaN is refused along with infinite and far positions; the old
  // position then stays.
  if (!(std::abs(position) < kFarthest)) return;
  if (std::exchange(position_, position) != position) position_changed.Raise(position);
}

void Scroller::Declare(Class<Scroller>& c) {
  c.Name("Engine.UI.Scroller").Base<ScriptComponent>();
  c.Field<&Scroller::vertical>("vertical");
  c.Field<&Scroller::movement>("movement");
  c.Field<&Scroller::elasticity>("elasticity");
  c.Field<&Scroller::scroll_sensitivity>("scroll_sensitivity");
  c.Field<&Scroller::inertia>("inertia");
  c.Field<&Scroller::deceleration_rate>("deceleration_rate");
  c.Field<&Scroller::snap>("snap");
  c.Field<&Scroller::snap_velocity>("snap_velocity");
  c.Field<&Scroller::snap_duration>("snap_duration");
  c.Field<&Scroller::snap_ease>("snap_ease");
  c.Property<&Scroller::position>("position");
}

}  // namespace Engine::UI

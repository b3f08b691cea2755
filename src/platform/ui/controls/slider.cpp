/*
 * Turns presses, drags and arrow keys into a number between two limits. All of them go through
 * set_value, which limits, rounds and stores the number, then redraws and reports it. Show
 * expresses the value as anchors of the fill and the handle, and Track finds the rectangle in
 * which the pointer is measured.
 */
#include "platform/ui/controls/slider.h"

namespace Engine::UI {
namespace {

/// The share of the range that one arrow key moves.
constexpr float kKeyStep = 0.1f;

}  // namespace

void Slider::set_value(float value) {
  // NaN would pass through the limits below and, being unequal to itself, count as a change each
  // time.
  if (std::isnan(value)) throw Error("the value given to {} is not a number", name());
  value = std::min(std::max(value, min_value), max_value);
  if (whole_numbers) value = std::round(value);
  const bool changed = std::exchange(value_, value) != value;
  // Redraws even for an equal value, since the limits may have changed and with them the share.
  Show();
  if (changed) on_value_changed->Raise(ToValue(value));
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  OnDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!TakesInput()) return;
  const RectTransform& track = Track();
  const std::optional<Vector2> point = track.ScreenToLocal(data.position, data.camera);
  if (!point) return;
  // On a track 200 wide that starts at -100, a point at -50 gives a share of 0.25.
  const Vector2 share = (*point - track.rect().min()) / track.rect().size();
  set_value(Lerp(min_value, max_value, share[axis()]));
}

void Slider::OnNavigate(EventData& data) {
  const float step = whole_numbers ? 1 : (max_value - min_value) * kKeyStep;
  // An arrow key across the slider's axis adds zero.
  if (TakesInput()) set_value(value_ + data.direction[axis()] * step);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Show();
}

RectTransform& Slider::Track() const {
  const Ref<RectTransform> part = handle_rect ? handle_rect : fill_rect;
  const Ref<Transform> parent = part ? part->transform().parent() : nullptr;
  return RectTransform::Of(parent ? parent->object() : object());
}

void Slider::Show() {
  Vector2 low(0);
  Vector2 high(1);
  // The fill spans from 0 to the share, while both of the handle's anchors sit at the share: 3 in
  // 0 … 10 puts the handle at 0.3.
  high[axis()] = Clamp01((value_ - min_value) / (max_value - min_value));
  if (fill_rect) fill_rect->SetAnchors(low, high);
  low[axis()] = high[axis()];
  if (handle_rect) handle_rect->SetAnchors(low, high);
}

void Slider::Declare(Class<Slider>& c) {
  c.Name("Engine.UI.Slider").Base<Selectable>();
  c.Field<&Slider::fill_rect>("fill_rect");
  c.Field<&Slider::handle_rect>("handle_rect");
  c.Field<&Slider::vertical>("vertical");
  c.Field<&Slider::min_value>("min_value");
  c.Field<&Slider::max_value>("max_value");
  c.Field<&Slider::whole_numbers>("whole_numbers");
  c.Property<&Slider::value, &Slider::set_value>("value");
  c.Field<&Slider::on_value_changed>("on_value_changed");
}

}  // namespace Engine::UI

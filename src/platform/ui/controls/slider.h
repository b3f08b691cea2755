#pragma once

#include "platform/ui/controls/selectable.h"

namespace Engine::UI {

/// A number that is dragged between two limits, from left to right or from the bottom up.
class Slider : public Selectable {
 public:
  /// Each is anchored within its parent according to the value.
  Ref<RectTransform> fill_rect;
  Ref<RectTransform> handle_rect;
  bool vertical = false;
  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  Shared<ControlEvent> on_value_changed = Make<ControlEvent>();

  Slider() : Selectable({EventKind::kDrag, EventKind::kNavigate}) {}

  /// The value, kept within `min_value` … `max_value` and rounded with `whole_numbers`; a change
  /// reports `on_value_changed`, and NaN raises an error.
  float value() const { return value_; }
  void set_value(float value);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnNavigate(EventData& data) override;

  static void Declare(Class<Slider>& c);

 private:
  void OnEnable() override;
  int axis() const { return vertical ? 1 : 0; }
  RectTransform& Track() const;
  void Show();

  float value_ = 0;
};

}  // namespace Engine::UI

#pragma once

#include "platform/ui/controls/selectable.h"

namespace Engine::UI {

/// A switch that each click flips.
class Toggle : public Selectable {
 public:
  /// Shown only while the toggle is on.
  Ref<Graphic> check_mark;
  /// Reported at each switch, with the new state.
  Shared<ControlEvent> on_value_changed = Make<ControlEvent>();

  Toggle() : Selectable({EventKind::kPointerClick, EventKind::kSubmit}) {}

  /// Whether it is on; a change reports `on_value_changed`.
  bool is_on() const { return is_on_; }
  void set_is_on(bool is_on);

  void OnPointerClick(PointerEventData& data) override { OnSubmit(data); }
  void OnSubmit(EventData& data) override;

  static void Declare(Class<Toggle>& c);

 private:
  void OnEnable() override;
  void Show();

  bool is_on_ = false;
};

}  // namespace Engine::UI

#pragma once

#include "platform/ui/controls/selectable.h"

namespace Engine::UI {

/// Reports a click, or the return key while it is selected.
class Button : public Selectable {
 public:
  /// Reported at each click, without a value.
  Shared<ControlEvent> on_click = Make<ControlEvent>();

  Button() : Selectable({EventKind::kPointerClick, EventKind::kSubmit}) {}

  void OnPointerClick(PointerEventData& data) override { OnSubmit(data); }
  void OnSubmit(EventData& data) override;

  static void Declare(Class<Button>& c);
};

}  // namespace Engine::UI

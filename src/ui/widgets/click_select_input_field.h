#pragma once

#include "core/engine.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/events/event_trigger.h"

namespace Tessark {

/// Selects the input field on its object anew at each click, and keeps
/// the caret where the click put it.
class ClickSelectInputField : public UI::EventTrigger {
 public:
  /// Keeps the caret and the selection where the click put them, and selects the field again.
  void OnPointerClick(UI::PointerEventData& data) override;
  /// Puts the caret back where the last click put it.
  void OnSelect(UI::EventData& data) override;

  static void Declare(Class<ClickSelectInputField>& c);

 private:
  void OnStart() override;

  Routine SelectAgain();
  Routine RestoreCaret();

  Ref<UI::InputField> inputField;
  int selectionFocusPosition = 0;
  int selectionAnchorPosition = 0;
  int caretPosition = 0;
  int caretWidth = 0;
};

}  // namespace Tessark

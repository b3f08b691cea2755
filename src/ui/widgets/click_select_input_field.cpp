/*
 * A click stores the caret and selection and starts SelectAgain, which deselects the field and
 * selects it a frame later; OnSelect then starts RestoreCaret, which puts the stored positions and
 * the caret's width back.
 */
#include "ui/widgets/click_select_input_field.h"

#include "platform/ui/events/event_system.h"

namespace Tessark {

void ClickSelectInputField::OnStart() {
  inputField = object().GetComponent<UI::InputField>();
  // Read once at the start, because SelectAgain sets the live width to 0 and a click could catch
  // that 0.
  caretWidth = inputField->caret_width;
}

void ClickSelectInputField::OnPointerClick(UI::PointerEventData&) {
  caretPosition = inputField->caret_position();
  selectionAnchorPosition = inputField->selection_anchor_position();
  selectionFocusPosition = inputField->selection_focus_position();
  StartRoutine(SelectAgain());
}

void ClickSelectInputField::OnSelect(UI::EventData&) {
  Log::Info("OnSelect:{}", inputField->name());
  StartRoutine(RestoreCaret());
}

Routine ClickSelectInputField::SelectAgain() {
  UI::EventSystem::Select(nullptr);
  inputField->caret_width = 0;
  co_await Wait::NextFrame();
  UI::EventSystem::Select(&inputField->object());
}

Routine ClickSelectInputField::RestoreCaret() {
  // Waits so that what the field does to its caret earlier in the frame does not overwrite the
  // stored positions.
  co_await Wait::EndOfFrame();
  inputField->set_caret_position(caretPosition);
  inputField->set_selection_anchor_position(selectionAnchorPosition);
  inputField->set_selection_focus_position(selectionFocusPosition);
  inputField->caret_width = caretWidth;
}

void ClickSelectInputField::Declare(Class<ClickSelectInputField>& c) {
  c.Name("Tessark.ClickSelectInputField").Base<UI::EventTrigger>();
  c.Method<&ClickSelectInputField::OnSelect>("OnSelect");
  c.Method<&ClickSelectInputField::OnPointerClick>("OnPointerClick");
}

}  // namespace Tessark

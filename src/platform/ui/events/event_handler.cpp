/*
 * Dispatches an event to the member function for its kind and records which kinds a handler takes.
 * Handle looks the member up in two tables, one for pointer events and one for the rest; members
 * that are not overridden end in OnEvent.
 */
#include "platform/ui/events/event_handler.h"

namespace Engine::UI {

void EventHandler::Handle(EventKind kind, EventData& data) {
  using H = EventHandler;
  // Both in the order of `EventKind`.
  static constexpr std::array kOfPointer{&H::OnPointerEnter, &H::OnPointerExit,  &H::OnPointerDown,
                                         &H::OnPointerUp,    &H::OnPointerClick, &H::OnPrepareDrag,
                                         &H::OnBeginDrag,    &H::OnDrag,         &H::OnEndDrag,
                                         &H::OnDrop,         &H::OnScroll};
  static constexpr std::array kOfSelection{&H::OnSelect, &H::OnDeselect, &H::OnNavigate,
                                           &H::OnSubmit, &H::OnCancel};
  // The second table continues where the first ends: `kNavigate` is 13, and less the 11 pointer
  // kinds it is entry 2, OnNavigate. A kind inserted into the enum therefore needs its entry at
  // the same place in a table.
  const auto index = static_cast<size_t>(kind);
  if (index < kOfPointer.size()) {
    (this->*kOfPointer[index])(dynamic_cast<PointerEventData&>(data));
  } else {
    (this->*kOfSelection[index - kOfPointer.size()])(data);
  }
}

// Only adds kinds, so a base class can add its own to those that a derived control has passed.
void EventHandler::Take(std::initializer_list<EventKind> kinds) {
  for (const EventKind kind : kinds) kinds_[static_cast<size_t>(kind)] = true;
}

void Declare(Enum<EventKind>& e) {
  e.Name("Engine.UI.EventKind");
  e.Value("PointerEnter", EventKind::kPointerEnter);
  e.Value("PointerExit", EventKind::kPointerExit);
  e.Value("PointerDown", EventKind::kPointerDown);
  e.Value("PointerUp", EventKind::kPointerUp);
  e.Value("PointerClick", EventKind::kPointerClick);
  e.Value("PrepareDrag", EventKind::kPrepareDrag);
  e.Value("BeginDrag", EventKind::kBeginDrag);
  e.Value("Drag", EventKind::kDrag);
  e.Value("EndDrag", EventKind::kEndDrag);
  e.Value("Drop", EventKind::kDrop);
  e.Value("Scroll", EventKind::kScroll);
  e.Value("Select", EventKind::kSelect);
  e.Value("Deselect", EventKind::kDeselect);
  e.Value("Navigate", EventKind::kNavigate);
  e.Value("Submit", EventKind::kSubmit);
  e.Value("Cancel", EventKind::kCancel);
}

}  // namespace Engine::UI

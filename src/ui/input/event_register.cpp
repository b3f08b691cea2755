#include "ui/input/event_register.h"

#include "core/lua/lua_function.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"

namespace Tessark {
namespace {

void CallWithList(LuaFunction& func, const Value& value) { func.CallWith(value); }
void CallWithNumber(LuaFunction& func, const Value& value) { func.Call(value.number()); }

template <class Control>
UI::ControlEvent* FindEvent(EventRegister& self, Shared<UI::ControlEvent> Control::*event) {
  auto* control = self.object().FindComponent<Control>();
  return control ? (control->*event).get() : nullptr;
}

/// Binds the two methods of an event under their full names, which scripts and readers search for.
template <auto kEvent, auto kCall>
void DeclareEvent(Class<EventRegister>& c, std::string_view registe, std::string_view unregiste) {
  c.Method(registe, [](EventRegister& self, Shared<LuaFunction> func) {
    UI::ControlEvent* event = FindEvent(self, kEvent);
    if (event && func) event->listeners.Add([func](const Value& value) { kCall(*func, value); });
  });
  c.Method(unregiste, [](EventRegister& self) {
    if (UI::ControlEvent* event = FindEvent(self, kEvent)) event->RemoveAllListeners();
  });
}

}  // namespace

void EventRegister::Declare(Class<EventRegister>& c) {
  c.Name("EventRegister").Base<ScriptComponent>();
  /// `func(text)` hears each change of the input field's text; the second removes every listener.
  DeclareEvent<&UI::InputField::on_value_changed, CallWithList>(
      c, "RegisteInputFieldOnValueChanged", "UnregisteInputFieldOnValueChanged");
  /// `func(text)` hears the end of each edit of the input field; the second removes every
  /// listener.
  DeclareEvent<&UI::InputField::on_end_edit, CallWithList>(c, "RegisteInputFieldOnEndEdit",
                                                           "UnregisteInputFieldOnEndEdit");
  /// `func(on)` hears each switch of the toggle; the second removes every listener.
  DeclareEvent<&UI::Toggle::on_value_changed, CallWithList>(c, "RegisteToggleOnValueChanged",
                                                            "UnregisteToggleOnValueChanged");
  /// `func(value)` hears each change of the slider's value; the second removes every listener.
  DeclareEvent<&UI::Slider::on_value_changed, CallWithNumber>(c, "RegisteSliderOnValueChanged",
                                                              "UnregisteSliderOnValueChanged");
  /// `func(index)` hears each choice in the dropdown, from 0; the second removes every listener.
  DeclareEvent<&UI::Dropdown::on_value_changed, CallWithNumber>(c, "RegisteDropdownOnValueChanged",
                                                                "UnregisteDropdownOnValueChanged");
  /// `func(position)` hears each scroll, with the normalised position as a Vector2; the second
  /// removes every listener.
  DeclareEvent<&UI::ScrollRect::on_value_changed, CallWithList>(
      c, "RegisteScrollRectOnValueChanged", "UnregisteScrollRectOnValueChanged");
}

}  // namespace Tessark

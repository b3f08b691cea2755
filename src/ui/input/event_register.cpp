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

template <auto kEvent, auto kCall>
void DeclareEvent(Class<EventRegister>& c, const std::string& name) {
  c.Method("Registe" + name, [](EventRegister& self, Shared<LuaFunction> func) {
    UI::ControlEvent* event = FindEvent(self, kEvent);
    if (event && func) event->listeners.Add([func](const Value& value) { kCall(*func, value); });
  });
  c.Method("Unregiste" + name, [](EventRegister& self) {
    if (UI::ControlEvent* event = FindEvent(self, kEvent)) event->RemoveAllListeners();
  });
}

}  // namespace

void EventRegister::Declare(Class<EventRegister>& c) {
  c.Name("EventRegister").Base<ScriptComponent>();
  DeclareEvent<&UI::InputField::on_value_changed, CallWithList>(c, "InputFieldOnValueChanged");
  DeclareEvent<&UI::InputField::on_end_edit, CallWithList>(c, "InputFieldOnEndEdit");
  DeclareEvent<&UI::Toggle::on_value_changed, CallWithList>(c, "ToggleOnValueChanged");
  DeclareEvent<&UI::Slider::on_value_changed, CallWithNumber>(c, "SliderOnValueChanged");
  DeclareEvent<&UI::Dropdown::on_value_changed, CallWithNumber>(c, "DropdownOnValueChanged");
  DeclareEvent<&UI::ScrollRect::on_value_changed, CallWithList>(c, "ScrollRectOnValueChanged");
}

}  // namespace Tessark

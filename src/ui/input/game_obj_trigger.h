#pragma once

#include <map>
#include <string>

#include "core/lua/lua_function.h"
#include "platform/ui/events/event_trigger.h"

namespace Tessark {

/// Calls a script function with true at a pointer event, through an entry that it adds for it.
class GameObjTrigger : public UI::EventTrigger {
 public:
  /// `pointer_type` is "click", "pointer_enter", "pointer_exit", "pointer_down" or "pointer_up". An
  /// authored entry of the same kind keeps the event to itself.
  void RegisteTriggerEvent(const std::string& pointer_type, Shared<LuaFunction> cb_func);

  /// The first entry of the kind with this number, or none.
  Shared<Entry> GetEentryByEventId(int event_id) const;

  /// Calls the function registered for `pointer_type` with true; does nothing without one.
  void OnPointer(const std::string& pointer_type);

  static void Declare(Class<GameObjTrigger>& c);

 private:
  std::map<std::string, Shared<LuaFunction>> cb_type_cb_dic;
};

}  // namespace Tessark

/*
 * Registers the classes of the engine and of the program's folders once per process, and binds
 * class tables into each Lua state it is given.
 */
#include "app/lua_binder.h"

#include "app/host_wiring.h"
#include "bridge/classes.h"
#include "core/binding/class_binder.h"
#include "core/classes.h"
#include "core/lua/lua_state.h"
#include "devtools/classes.h"
#include "navigation/classes.h"
#include "platform/classes.h"
#include "presentation/classes.h"
#include "ui/classes.h"

namespace Tessark {

void LuaBinder::RegisterClasses() {
  static bool registered = false;
  // The flag is set before the work begins, so a call made during registration returns at once
  // too.
  if (std::exchange(registered, true)) return;
  RegisterEngineClasses();
  RegisterCoreClasses();
  RegisterBridgeClasses();
  RegisterNavigationClasses();
  RegisterPresentationClasses();
  RegisterUiClasses();
  RegisterDevtoolClasses();
  HostWiring::DeclareManagers();
}

void LuaBinder::Bind(LuaState& state) { ClassBinder(state.L()).BindAll(); }

}  // namespace Tessark

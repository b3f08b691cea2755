/*
 * Forwards the scripts' call to the console's StartAndShow, which acts only once, whether an error
 * or a script comes first.
 */
#include "core/log/in_game_debug_lua.h"

namespace Tessark {

void InGameDebugLua::ShowGameDebugConsole() {
  if (debug_log) debug_log->StartAndShow();
}

void InGameDebugLua::Declare(Class<InGameDebugLua>& c) {
  c.Name("Tessark.InGameDebugLua").Base<ScriptComponent>();
  c.Method<&InGameDebugLua::ShowGameDebugConsole>("ShowGameDebugConsole");
  c.Field<&InGameDebugLua::debug_log>("debug_log");
}

}  // namespace Tessark

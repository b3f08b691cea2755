/*
 * Hands a text to the bridge with the component's object as the one further value; without a
 * usable receiver the bridge logs the text and drops it.
 */
#include "bridge/forwarders/call_lua_obj.h"

#include "bridge/sdk.h"

namespace Tessark {

void CallLuaObj::CallLua(const std::string& text) {
  SDK::Instance().CallLua(text, std::array{Value(object())});
}

void CallLuaObj::Declare(Class<CallLuaObj>& c) {
  c.Name("CallLuaObj").Base<ScriptComponent>().WithoutClassTable();
  c.Method<&CallLuaObj::CallLua>("CallLua", kHidden);
}

}  // namespace Tessark

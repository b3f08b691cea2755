/*
 * Switches components on or off, either the authored list or one found by class name on the same
 * object. Both overloads are declared under one script name, told apart by their arguments.
 */
#include "core/components/lua_to_engine_comp.h"

#include <algorithm>

namespace Tessark {
namespace {

// Recurses up the base classes, so a base's name also finds a derived component; a null type ends
// the climb.
bool IsNamed(const Type* type, std::string_view name) {
  return type && (type->name == name || type->ShortName() == name || IsNamed(type->base, name));
}

}  // namespace

void LuaToEngineComp::SetCompEnabled(bool __enbaled) {
  for (const Ref<SwitchableComponent> target : target_comps) {
    // Empty references in the list are skipped.
    if (target) target->set_enabled(__enbaled);
  }
}

void LuaToEngineComp::SetCompEnabled(std::string_view comp_name, bool __enbaled) {
  const std::vector<Component*>& components = object().components();
  const auto named = std::ranges::find_if(
      components, [&](const Component* each) { return IsNamed(&each->GetType(), comp_name); });
  if (named == components.end()) return;
  // Only the first match is tried; if it cannot be switched, nothing happens.
  if (auto* target = As<SwitchableComponent>(*named)) target->set_enabled(__enbaled);
}

void LuaToEngineComp::Declare(Class<LuaToEngineComp>& c) {
  c.Name("Tessark.LuaToEngineComp").Base<ScriptComponent>();
  c.Method<Pick<bool>(&LuaToEngineComp::SetCompEnabled)>("SetCompEnabled");
  c.Method<Pick<std::string_view, bool>(&LuaToEngineComp::SetCompEnabled)>("SetCompEnabled");
  c.Field<&LuaToEngineComp::target_comps>("target_comps");
}

}  // namespace Tessark

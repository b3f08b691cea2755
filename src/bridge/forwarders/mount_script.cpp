/*
 * Tells the scripts of each step in the component's life. Creation, enabling and start are
 * reported to whichever scripts run, while disabling and destruction go only to those that took
 * the component over through `OnScrpitStart`, recognised by the state and start time noted there.
 */
#include "bridge/forwarders/mount_script.h"

#include "bridge/sdk.h"
#include "core/boot/game_mgr.h"
#include "core/lua/lua_script_mgr.h"

namespace Tessark {

void MountScript::OnScrpitStart() {
  const LuaScriptMgr& host = *GameMgr::instance->lua_mgr;
  lua_start_time = host.lua_start_time;
  // With no state running this stays empty, which equals no id, so `ReportToOwner` then sends
  // nothing.
  owner_state_ = host.lua ? std::optional(host.lua->id()) : std::nullopt;
}

void MountScript::OnCreate() {
  // Counts before assigning, so the first component gets 1 and 0 means not yet created.
  guid = ++index;
  param_dic["param"] = Value(param);
  have_mgr = static_cast<bool>(GameMgr::instance);
  Report("mount.OnScriptAwake");
}

void MountScript::Report(const char* func_name) {
  if (have_mgr) SDK::Send(func_name, param_dic, *this);
}

void MountScript::ReportToOwner(const char* func_name) {
  const LuaScriptMgr* host = GameMgr::instance ? GameMgr::instance->lua_mgr.get() : nullptr;
  const bool is_owner = host && host->lua && host->lua->id() == owner_state_ &&
                        host->lua_start_time == lua_start_time;
  // The bridge may be destroyed before this component, and nothing is sent after that.
  if (is_owner && SDK::have_instance) Report(func_name);
}

void MountScript::Declare(Class<MountScript>& c) {
  c.Name("Tessark.MountScript").Base<ScriptComponent>();
  c.Field<&MountScript::script>("script");
  c.Field<&MountScript::param>("param");
  c.Field<&MountScript::guid>("guid", kScripted);
  c.Method<&MountScript::OnScrpitStart>("OnScrpitStart");
}

}  // namespace Tessark

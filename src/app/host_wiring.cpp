#include "app/host_wiring.h"

#include "app/lua_binder.h"
#include "core/boot/game_mgr.h"

namespace Tessark {

void HostWiring::DeclareManagers() {}

void HostWiring::BindClasses(LuaState& state) { LuaBinder::Bind(state); }

void HostWiring::StartChannelSdk(GameMgr&) {}

void HostWiring::AddManagers(GameMgr&) {}

void HostWiring::SendAnalyticsEvent(const std::string&) {}

void HostWiring::CleanTweens(GameMgr&) {}

void HostWiring::TellBridgeOfPause(bool) {}

void HostWiring::SetUIUtilInitParam() {}

}  // namespace Tessark

#include "app/host_wiring.h"

#include "app/lua_binder.h"
#include "core/boot/game_mgr.h"
#include "core/loading/bundle_mgr.h"
#include "navigation/movers/move_mgr.h"

namespace Tessark {

void HostWiring::DeclareManagers() {
  Class<GameMgr> c = Class<GameMgr>::Extend();
  c.Field<&GameMgr::bundle_mgr>("bundle_mgr", kScripted);
  c.Field<&GameMgr::move_mgr>("move_mgr", kScripted);
}

void HostWiring::BindClasses(LuaState& state) { LuaBinder::Bind(state); }

void HostWiring::StartChannelSdk(GameMgr&) {}

void HostWiring::AddManagers(GameMgr& game) {
  game.bundle_mgr = game.object().AddComponent<BundleMgr>();
  game.move_mgr = game.object().AddComponent<MoveMgr>();
}

void HostWiring::SendAnalyticsEvent(const std::string&) {}

void HostWiring::CleanTweens(GameMgr&) {}

void HostWiring::TellBridgeOfPause(bool) {}

void HostWiring::SetUIUtilInitParam() {}

}  // namespace Tessark

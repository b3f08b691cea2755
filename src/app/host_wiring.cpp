/*
 * Carries out the boot steps that need classes from outside the core. It creates the managers as
 * components and stores them in GameMgr's fields, where scripts can reach them too, and passes
 * analytics, pause and UI set-up calls on to the classes that handle them.
 */
#include "app/host_wiring.h"

#include "app/lua_binder.h"
#include "app/unpublished_scripts.h"
#include "bridge/sdk.h"
#include "bridge/services/quick_sdk_util.h"
#include "bridge/services/thinking_data_util.h"
#include "core/boot/game_mgr.h"
#include "core/loading/bundle_mgr.h"
#include "navigation/movers/move_mgr.h"
#include "presentation/effects/effect_mgr.h"
#include "presentation/timeline/listener_mgr.h"
#include "presentation/tween/anim_mgr.h"
#include "ui/placement/ui_util.h"

namespace Tessark {

// Extends a class that is already registered, so it has to run after the core's classes are;
// LuaBinder::RegisterClasses calls it last.
void HostWiring::DeclareManagers() {
  Class<GameMgr> c = Class<GameMgr>::Extend();
  c.Field<&GameMgr::quick_util>("quick_util", kScripted);
  c.Field<&GameMgr::bundle_mgr>("bundle_mgr", kScripted);
  c.Field<&GameMgr::effect_mgr>("effect_mgr", kScripted);
  c.Field<&GameMgr::move_mgr>("move_mgr", kScripted);
  c.Field<&GameMgr::anim_mgr>("anim_mgr", kScripted);
  c.Field<&GameMgr::listener_mgr>("listener_mgr", kScripted);
}

void HostWiring::BindClasses(LuaState& state) { LuaBinder::Bind(state); }

void HostWiring::StartChannelSdk(GameMgr& game) {
  const Ref<SceneObject> object = SceneObject::New("QuickSDKUtil");
  object->KeepAlive();
  // The field is set before the SDK starts, so code that runs during the start can already find
  // the component there.
  game.quick_util = object->AddComponent<QuickSDKUtil>();
  game.quick_util->StartSDK();
}

// Each field is filled only when its AddComponent returns, so code that runs while one manager is
// being added can't count on the fields of those below it.
void HostWiring::AddManagers(GameMgr& game) {
  game.bundle_mgr = game.object().AddComponent<BundleMgr>();
  game.effect_mgr = game.object().AddComponent<EffectMgr>();
  game.move_mgr = game.object().AddComponent<MoveMgr>();
  game.anim_mgr = game.object().AddComponent<AnimMgr>();
  game.listener_mgr = game.object().AddComponent<ListenerMgr>();
}

void HostWiring::StartingGame(GameMgr& game) { UnpublishedScripts::Tell(game.download_url); }

void HostWiring::SendAnalyticsEvent(const std::string& name) {
  ThinkingDataUtil::Instance().CustomEvent(name);
}

void HostWiring::CleanTweens(GameMgr& game) {
  // The field is null until AddManagers has run, and there are then no tweens to clean.
  if (game.anim_mgr) game.anim_mgr->CleanAll();
}

void HostWiring::TellBridgeOfPause(bool paused) { SDK::Instance().OnPause(paused); }

void HostWiring::SetUIUtilInitParam() { UIUtil::SetInitParam(); }

}  // namespace Tessark

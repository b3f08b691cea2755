#include "core/boot/game_mgr.h"

#include "core/boot/debug_mgr.h"
#include "core/boot/wiring.h"
#include "core/log/out_log.h"
#include "core/lua/lua_script_mgr.h"
#include "core/util/util.h"
#include "platform/system/screen.h"

namespace Tessark {

void GameMgr::OnCreate() {
  Log::Info("================= GameMgr Awake =================");
  is_cpu64 = sizeof(void*) == 8;
  if (instance) return object().DestroyNow();
  instance = this;
  object().KeepAlive();

  Wiring& wiring = Wiring::Get();
  wiring.StartChannelSdk(*this);
  wiring.SendAnalyticsEvent("start_app");
  out_log = object().AddComponent<OutLog>();
  wiring.AddManagers(*this);

  stream_path = Application::packaged_folder();
  StartRoutine(PrepareLua());
  souce_screen_width = Screen::width();
  souce_screen_height = Screen::height();
}

void GameMgr::GotoState(int state) {
  next_state = state;
  game_forced_ = false;
  Wiring::Get().CleanTweens(*this);
}

void GameMgr::ForceGotoState(int state) {
  GotoState(state);
  game_forced_ = state > 0;
}

void GameMgr::OnUpdaterError(const std::exception&) {
  if (state == StateUpdater) {
    GotoState(StateUpdaterBackup);
  } else if (state == StateUpdaterBackup) {
    Log::Error("{}", std::string(38, 'X'));
    GotoState(StateGameFallback);
  }
}

template <class Work>
void GameMgr::GuardUpdate(const Work& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    const Shared<LuaScriptMgr> host = lua_mgr;
    Log::Error("{}\n{}\n{}", failure.what(), host ? host->TraceBack() : "", StackTrace(failure));
    if (state < StateGameFallback) OnUpdaterError(failure);
  }
}

template <class Call>
void GameMgr::Forward(const Call& call) {
  try {
    if (const Shared<LuaScriptMgr> host = lua_mgr) call(*host);
  } catch (const std::exception& failure) {
    Log::Error("{}\n{}", failure.what(), StackTrace(failure));
  }
  SwitchIfForced();
}

void GameMgr::OnUpdate() {
  GuardUpdate([this] {
    if (next_state > 0) SwitchState();
    SwitchIfForced();
    UpdateScripts();
  });
  SwitchIfForced();
}

void GameMgr::UpdateScripts() {
  const Shared<LuaScriptMgr> host = lua_mgr;
  if (!host) return;
  if (debug_mgr) debug_mgr->in_lua_time = Util::GetMillisecond();
  host->Update();
  if (debug_mgr) debug_mgr->in_lua_time = 0;
}

void GameMgr::OnLateUpdate() {
  if (std::exchange(wait_for_set_screen, false)) ProcessScreenRate();
  Forward([](LuaScriptMgr& host) { host.LateUpate(); });
}

void GameMgr::OnFixedStep() {
  Forward([](LuaScriptMgr& host) { host.FixedUpdate(); });
}

void GameMgr::OnGui() {
  Forward([](LuaScriptMgr& host) { host.OnGUI(); });
}

void GameMgr::OnPauseChange(bool paused) {
  Forward([paused](LuaScriptMgr& host) { host.OnPause(paused); });
  if (game_mgr_data.Contains("is_sdk_init")) Wiring::Get().TellBridgeOfPause(paused);
}

void GameMgr::OnDestroy() {
  game_mgr_data["is_game_mgr_destroy"] = ToValue(true);
  DestroyHost();
}

void GameMgr::SwitchIfForced() {
  if (game_forced_) GuardUpdate([this] { SwitchState(); });
}

void GameMgr::SwitchState() {
  Log::Info("lua_mgr GotoState: {} to {}", state, next_state);
  Wiring::Get().CleanTweens(*this);
  DestroyHost();
  state = std::exchange(next_state, 0);
  const bool forced = std::exchange(game_forced_, false);
  lua_mgr = built_host_ = LuaScriptMgr::Build();

  const bool must_recheck = state == StateRecheck && (need_update_lua || need_update_bundle);
  if (!forced && (state == StateUpdater || must_recheck)) {
    __StartLuaUpdater();
  } else if (!forced && state == StateUpdaterBackup) {
    __StartLuaUpdaterBackup();
  } else {
    __StartLuaGame();
  }
}

void GameMgr::DestroyHost() {
  if (const Shared<LuaScriptMgr> host = std::move(built_host_)) host->Destroy();
  lua_mgr = nullptr;
}

void GameMgr::StartUpdater(bool is_backup) {
  try {
    built_host_->StartUpdater(is_backup);
  } catch (const std::exception& failure) {
    Log::Error("{} Fail: {}", is_backup ? "__StartLuaUpdaterBackup" : "__StartLuaUpdater",
               failure.what());
    OnUpdaterError(failure);
  }
}

void GameMgr::__StartLuaGame() {
  Wiring::Get().StartingGame(*this);
  try {
    if (debug_mgr) debug_mgr->StartWatchDeadLoop(*built_host_);
    built_host_->Start();
    Wiring::Get().SendAnalyticsEvent("start_game");
  } catch (const std::exception& failure) {
    Log::Error("__StartLuaGame Fail: {}", failure.what());
  }
}

void GameMgr::SetUIUtilInitParam() { Wiring::Get().SetUIUtilInitParam(); }

Ref<Transform> GameMgr::FindChildTransformRecursively(std::string_view name, Transform& parent) {
  for (Transform* child : parent.children()) {
    if (child->name() == name) return child;
    if (const Ref<Transform> found = FindChildTransformRecursively(name, *child)) return found;
  }
  return nullptr;
}

void GameMgr::Declare(Class<GameMgr>& c) {
  c.Name("Tessark.GameMgr").Base<ScriptComponent>();
  c.Method<&GameMgr::SetScreenResolution>("SetScreenResolution");
  c.Method<&GameMgr::GotoState>("GotoState");
  c.Method<&GameMgr::ForceGotoState>("ForceGotoState");
  c.Method<&GameMgr::SetUIUtilInitParam>("SetUIUtilInitParam");
  c.Method<&GameMgr::FindChildTransformRecursively>("FindChildTransformRecursively");

  c.Field<&GameMgr::debug_mgr>("debug_mgr");
  c.Field<&GameMgr::audio_mixer>("audio_mixer");
  c.Field<&GameMgr::app_config>("app_config");
  c.Field<&GameMgr::force_update_lua>("force_update_lua");
  c.Field<&GameMgr::force_update_bundle>("force_update_bundle");
  c.Field<&GameMgr::download_url>("download_url");
  c.Field<&GameMgr::cut_screen_ratio>("cut_screen_ratio");

  // The managers of the folders above are declared where the program wires them in.
  c.Field<&GameMgr::instance>("instance", kScripted);
  c.Field<&GameMgr::is_cpu64>("is_cpu64", kScripted);
  c.Field<&GameMgr::wait_for_set_screen>("wait_for_set_screen", kScripted);
  c.Field<&GameMgr::souce_screen_width>("souce_screen_width", kScripted);
  c.Field<&GameMgr::souce_screen_height>("souce_screen_height", kScripted);
  c.Field<&GameMgr::fix_screen_width>("fix_screen_width", kScripted);
  c.Field<&GameMgr::fix_screen_height>("fix_screen_height", kScripted);
  c.Field<&GameMgr::out_log>("out_log", kScripted);
  c.Field<&GameMgr::lua_mgr>("lua_mgr", kScripted);
  c.Field<&GameMgr::state>("state", kScripted);
  c.Field<&GameMgr::next_state>("next_state", kScripted);
  c.Field<&GameMgr::need_update_lua>("need_update_lua", kScripted);
  c.Field<&GameMgr::need_update_bundle>("need_update_bundle", kScripted);
  c.Field<&GameMgr::stream_path>("stream_path", kScripted);
  c.Field<&GameMgr::lua_path>("lua_path", kScripted);
  c.Field<&GameMgr::platform_folder_name>("platform_folder_name", kScripted);
  c.Field<&GameMgr::lua_source_path>("lua_source_path", kScripted);
  c.Field<&GameMgr::lua_download_path>("lua_download_path", kScripted);
  c.Field<&GameMgr::lua_stream_path>("lua_stream_path", kScripted);
  c.Field<&GameMgr::bundle_path>("bundle_path", kScripted);
  c.Field<&GameMgr::bundle_download_path>("bundle_download_path", kScripted);
  c.Field<&GameMgr::bundle_stream_path>("bundle_stream_path", kScripted);
  c.Field<&GameMgr::svn_app_version_download_path>("svn_app_version_download_path", kScripted);
  c.Field<&GameMgr::is_lua_downloaded>("is_lua_downloaded", kScripted);
  c.Field<&GameMgr::app_version>("app_version", kScripted);
  c.Field<&GameMgr::svn_app_version>("svn_app_version", kScripted);
  c.Field<&GameMgr::server_maintain_info>("server_maintain_info", kScripted);
  c.Field<&GameMgr::product_name>("product_name", kScripted);
  c.Field<&GameMgr::sdk_info>("sdk_info", kScripted);
  c.Field<&GameMgr::updater_version>("updater_version", kScripted);
  c.Field<&GameMgr::lua_version>("lua_version", kScripted);
  c.Field<&GameMgr::bundle_version>("bundle_version", kScripted);
  c.Field<&GameMgr::game_mgr_data>("game_mgr_data", kScripted);
  c.Field<&GameMgr::translation>("translation", kScripted);
}

}  // namespace Tessark

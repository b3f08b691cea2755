#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/boot/settings.h"
#include "core/engine.h"
#include "platform/assets/asset.h"
#include "platform/audio/audio_mixer.h"

namespace Tessark {

class AnimMgr;
class BundleMgr;
class DebugMgr;
class EffectMgr;
class ListenerMgr;
class LuaScriptMgr;
class MoveMgr;
class OutLog;
class QuickSDKUtil;

/// The boot component. It unpacks the updater scripts, and then runs the updater or the game on a
/// fresh script host for each state, forwarding the engine's callbacks to it.
class GameMgr : public ScriptComponent {
 public:
  /// Any other state above 0 starts the game.
  enum State { StateUpdater = 1, StateUpdaterBackup = 2, StateRecheck = 5, StateGameFallback = 10 };

  static inline Ref<GameMgr> instance;
  static inline bool is_cpu64 = sizeof(void*) == 8;

  bool wait_for_set_screen = true;
  int souce_screen_width = 0;
  int souce_screen_height = 0;
  int fix_screen_width = 0;
  int fix_screen_height = 0;
  float cut_screen_ratio = 0.8f;

  Ref<OutLog> out_log;
  Shared<LuaScriptMgr> lua_mgr;
  Ref<BundleMgr> bundle_mgr;
  Ref<ListenerMgr> listener_mgr;
  Ref<DebugMgr> debug_mgr;
  Ref<EffectMgr> effect_mgr;
  Ref<MoveMgr> move_mgr;
  Ref<AnimMgr> anim_mgr;
  Ref<QuickSDKUtil> quick_util;
  /// Only the scripts read it.
  Shared<AudioMixer> audio_mixer;

  int state = 0;
  /// Above 0, the state that the next frame update switches to.
  int next_state = 0;

  /// The packaged configuration, in lines of key:value.
  Shared<TextAsset> app_config;
  bool force_update_lua = false;
  bool force_update_bundle = false;
  bool need_update_lua = false;
  bool need_update_bundle = false;

  std::string download_url = Settings::Current().download_url;
  std::string stream_path;
  std::string lua_path;
  std::string platform_folder_name;
  std::string lua_source_path;
  std::string lua_download_path;
  std::string lua_stream_path;
  std::string bundle_path;
  std::string bundle_download_path;
  std::string bundle_stream_path;
  std::string svn_app_version_download_path;

  // Only the scripts use these; they are here to outlive the state switches.
  bool is_lua_downloaded = false;
  std::string app_version;
  std::string svn_app_version;
  std::string server_maintain_info;
  std::string product_name;
  std::string sdk_info;
  double updater_version = -1;
  double lua_version = -1;
  double bundle_version = -1;

  Dictionary<std::string, Value> game_mgr_data{{"use_encrypt", ToValue("offest")},
                                               {"config_check", ToValue(false)},
                                               {"host_vserion", ToValue(2)},
                                               {"close_login_code", ToValue(0)},
                                               {"sdk_type", ToValue("quick")}};
  Dictionary<std::string, std::string> translation;

  /// Switches in the next frame update; 0 or less cancels a pending switch.
  void GotoState(int state);

  /// Starts the game under this state as soon as the running script call has returned; 0 or less
  /// only cancels a pending switch, as for `GotoState`.
  void ForceGotoState(int state);

  /// Falls back from the updater to its backup, and from the backup to the game.
  void OnUpdaterError(const std::exception& failure);

  /// Lowers the render resolution toward the design size.
  void SetScreenResolution();

  static void SetUIUtilInitParam();

  /// The first descendant with this name; each child comes before its own children.
  static Ref<Transform> FindChildTransformRecursively(std::string_view name, Transform& parent);

  static std::map<std::string, std::string> ReadConfig(std::string_view text);

  static void Declare(Class<GameMgr>& c);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnFixedStep() override;
  void OnGui() override;
  void OnPauseChange(bool paused) override;
  void OnDestroy() override;

  Routine PrepareLua();
  static Routine UnpackIfNotExist(std::string from, std::string to);
  void ChooseFolders();
  void DropUpdaterOfOtherVersion() const;

  void UpdateScripts();
  void SwitchState();
  void SwitchIfForced();
  void DestroyHost();
  void StartUpdater(bool is_backup);
  void __StartLuaUpdater() { StartUpdater(false); }
  void __StartLuaUpdaterBackup() { StartUpdater(true); }
  void __StartLuaGame();

  template <class Work>
  void GuardUpdate(const Work& work);
  template <class Call>
  void Forward(const Call& call);
  static void ProcessScreenRate();

  /// The host that was built last. Scripts can overwrite `lua_mgr`, but this one is always closed.
  Shared<LuaScriptMgr> built_host_;
  bool game_forced_ = false;
};

}  // namespace Tessark

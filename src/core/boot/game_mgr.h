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

  /// The boot component of the running scene, or none before it is created.
  static inline Ref<GameMgr> instance;
  /// Whether the host is a 64-bit program.
  static inline bool is_cpu64 = sizeof(void*) == 8;

  /// Whether the first frame update still has to fit the UI canvas's scaler to the screen.
  bool wait_for_set_screen = true;
  /// The screen's width in pixels before `SetScreenResolution` lowered it.
  int souce_screen_width = 0;
  /// The screen's height in pixels before `SetScreenResolution` lowered it.
  int souce_screen_height = 0;
  /// The width in pixels that `SetScreenResolution` chose; 0 while it kept the screen's.
  int fix_screen_width = 0;
  /// The height in pixels that `SetScreenResolution` chose; 0 while it kept the screen's.
  int fix_screen_height = 0;
  /// How far toward the design size, from 0 to 1, `SetScreenResolution` lowers the resolution.
  float cut_screen_ratio = 0.8f;

  /// The log component that the boot made.
  Ref<OutLog> out_log;
  /// The script host of the running state, which the scripts may replace.
  Shared<LuaScriptMgr> lua_mgr;
  /// These are the managers that the boot component made beside itself, for the scripts.
  Ref<BundleMgr> bundle_mgr;
  Ref<ListenerMgr> listener_mgr;
  /// The developer's manager, which times each script call and watches for endless loops; set in
  /// the scene, none by default.
  Ref<DebugMgr> debug_mgr;
  /// These are the managers that the boot component made beside itself, for the scripts.
  Ref<EffectMgr> effect_mgr;
  Ref<MoveMgr> move_mgr;
  Ref<AnimMgr> anim_mgr;
  Ref<QuickSDKUtil> quick_util;
  /// The game's audio mixer, from the scene. Only the scripts read it.
  Shared<AudioMixer> audio_mixer;

  /// The running state: 1 the updater, 2 its backup, any other above 0 the game; 0 before the
  /// first.
  int state = 0;
  /// Above 0, the state that the next frame update switches to.
  int next_state = 0;

  /// The packaged configuration, in lines of key:value.
  Shared<TextAsset> app_config;
  /// Whether the scripts are taken from the download folder even where a source folder of them
  /// exists.
  bool force_update_lua = false;
  /// Whether the bundles are updated even in an editor.
  bool force_update_bundle = false;
  /// Whether the updater has to fetch scripts: set by `force_update_lua`, or when there is no
  /// source folder.
  bool need_update_lua = false;
  /// Whether the updater has to fetch bundles.
  bool need_update_bundle = false;

  /// The address under which the updater finds what is published; the app's setting by default.
  std::string download_url = Settings::Current().download_url;
  /// These are the folders of the start, each ending in "/": the packaged folder; where the
  /// scripts are installed in the persistent folder; the platform's folder name on the server;
  /// the developer's source folder of the scripts; the scripts' folder on the server and in the
  /// packaged folder; and the same three for bundles, then the app's folder on the server.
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
  /// These are kept for the scripts across the state switches, which start a fresh host: what
  /// the updater learnt of the versions, the server and the SDK. The versions are -1 until set.
  bool is_lua_downloaded = false;
  std::string app_version;
  std::string svn_app_version;
  std::string server_maintain_info;
  std::string product_name;
  std::string sdk_info;
  double updater_version = -1;
  double lua_version = -1;
  double bundle_version = -1;

  /// Values that the scripts keep across the state switches, by name, with the host's defaults.
  Dictionary<std::string, Value> game_mgr_data{{"use_encrypt", ToValue("offest")},
                                               {"config_check", ToValue(false)},
                                               {"host_vserion", ToValue(2)},
                                               {"close_login_code", ToValue(0)},
                                               {"sdk_type", ToValue("quick")}};
  /// UI texts by their originals, which `Tessark.Util.TranslateUI` replaces them with.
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

  /// Sets up the UI placement helper from the scene: raises an error when the scene has no
  /// "CanvasUI", or "GameMgr" no child "CanvasUIWorld".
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

#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>

#include "bridge/script_message.h"
#include "core/lua/lua_table.h"

namespace Tessark {

class GooglePlayUtil;
class PhysiceUtil;
class QuickSDKUtil;

/// The bridge. It carries events to the scripts' receiver table as JSON messages, queueing them
/// while there is none, and it offers the scripts the Android services. The platform finds it by
/// the name of its object, "SDK".
class SDK : public ScriptComponent {
 public:
  /// Whether the bridge exists.
  static inline bool have_instance = false;

  /// The channel SDK's helper.
  Ref<QuickSDKUtil> quick_util;
  /// Whether the bridge has started.
  bool inited = false;
  /// The game services' helper.
  Shared<GooglePlayUtil> google_play_util;
  /// The scripts' helper for physics queries.
  Shared<PhysiceUtil> physice_util;

  /// Creates the bridge when there is none.
  static SDK& Instance();

  /// Sends a message through the bridge; the further values reach the script after its text.
  template <class... Further>
  static void Send(std::string func_name, const MessageParameters& parameters = {},
                   const Further&... further) {
    Instance().CallLuaFunc(
        std::array{Value(std::move(func_name)), ToValue(parameters), ToValue(further)...});
  }

  /// Takes the handler's name, its parameters and any further values. A bad list throws when it is
  /// delivered; a script's error is only reported.
  void CallLuaFunc(std::span<const Value> arguments);

  /// Hands over a ready-made text. Without a receiver it is logged and dropped.
  void CallLua(const std::string& text, std::span<const Value> further = {});
  /// Hands a script's error text to the receiver's `CatchSDKError`; an error when no receiver is
  /// registered or it has no such function.
  void CatchError(const std::string& text);

  /// The queue is delivered in the next frame update.
  void RegisterLuaObj(LuaTable& table) { lua_obj = Share(table); }
  /// Drops the receiver table; messages queue again until the next one.
  void UnRegisterLuaObj() { lua_obj = nullptr; }

  /// Does nothing; the scripts hear pauses through the boot component.
  void OnPause(bool /*paused*/) {}
  /// Sends the scripts a "TestCallBack" message, with the bridge as a further value, to try the
  /// receiver.
  void TestCallBack() { Send("TestCallBack", {{"ddddd", ToValue("ccccc")}}, *this); }

  // The Android side. Calls to an activity are posted to its UI thread; the others run at once.

  /// Calls the activity's method `func_name`, with no argument or with `str`, on its UI thread.
  /// Without Java it does nothing.
  void CallMainActicity(const std::string& func_name);
  void CallMainActicity(const std::string& func_name, const std::string& str);
  /// Calls the static method `func_name(json_param)` of the Java class `class_name`.
  void CallJavaStaticFunc(const std::string& class_name, const std::string& func_name,
                          const std::string& json_param);
  /// Calls the method `func_name(json_param)` of the object in the static field `obj_name` of the
  /// Java class `class_name`.
  void CallJavaFunc(const std::string& class_name, const std::string& obj_name,
                    const std::string& func_name, const std::string& json_param);

  /// Times are in seconds.
  void SendNotification(int id, int64_t delay, const std::string& title, const std::string& message,
                        Color bgColor, bool sound, bool vibrate, bool lights,
                        const std::string& bigIcon);
  /// The same, shown again every `timeout` seconds.
  void SendRepeatingNotification(int id, int64_t delay, int64_t timeout, const std::string& title,
                                 const std::string& message, Color bgColor, bool sound,
                                 bool vibrate, bool lights, const std::string& bigIcon);
  /// Withdraws the notification of this id, shown or waiting.
  void CleanNotification(int id);

  /// The device's Android id, or nil where there is none, as off Android.
  std::optional<std::string> GetAndroidID();
  /// Whether the app should explain its permissions in a window of its own first.
  static bool IsShowPermissionPopWin();
  /// Asks on the calling thread, since a posted call could not bring the answer back.
  bool CheckHaveGooglePlayServices();

  static void Declare(Class<SDK>& c);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void Deliver(const char* function_name, std::string text, std::span<const Value> further);

  void OnOpenNotification(const std::string& jsonStr);
  void OnGetRegistrationId(const std::string& result);

  static void DeclareServices(Class<SDK>& c);
  static void DeclarePushCallbacks(Class<SDK>& c);

  static inline Ref<SDK> __instance;

  Shared<LuaTable> lua_obj;
  std::deque<Values> cache_objs;
};

}  // namespace Tessark

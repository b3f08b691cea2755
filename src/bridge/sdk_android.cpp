// The bridge's Android services and the callbacks of the push SDK.

#include "bridge/sdk.h"
#include "core/boot/settings.h"
#include "platform/services/java/java_bridge.h"

namespace Tessark {
namespace {

using Text = const std::string&;

constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kActivityClass = "net.Brenvik.Tollamure.MainActivity";

/// Calls the notification plugin, whose signatures follow from their arguments.
void CallNotifier(std::string method, std::vector<JavaValue> arguments) {
  std::string signature = "(";
  for (const JavaValue& argument : arguments) {
    signature += std::holds_alternative<int32_t>(argument)   ? "I"
                 : std::holds_alternative<int64_t>(argument) ? "J"
                                                             : "Ljava/lang/String;";
  }
  JavaBridge::Get().CallStatic(Settings::Current().notification_class,
                               {std::move(method), signature + ")V", std::move(arguments)});
}

int64_t Milliseconds(int64_t seconds) {
  return ToInt<int64_t>(static_cast<double>(seconds) * 1000);
}

/// The form that the plugin reads: each channel times 256 in its byte, unclamped, summed in single
/// precision and truncated. A channel of 1 carries into the byte above, so white is 0x01010100.
int32_t Packed(const Color& color) {
  const float packed = color.r * 65536.0f * 256.0f + color.g * 256.0f * 256.0f + color.b * 256.0f;
  return ToInt(packed);
}

/// These belong to services that this client does without; its scripts still call them.
void DeclareInertMembers(Class<SDK>& c) {
  using AnyText = std::optional<std::string>;
  /// Does nothing here: this client has no crash reporter.
  c.Method("CheckInitBugly", [](SDK&) {});
  /// Does nothing here: this client has no attribution service.
  c.Method("AFTrackRichEvent",
           [](SDK&, AnyText /*event_name*/,
              std::optional<Dictionary<std::string, std::string>> /*values*/) {});
  /// Gives the empty text: this client has no attribution service.
  c.Method("GetAppsFlyerId", [](SDK&) { return ""; });
  /// Does nothing here: this client has no attribution service.
  c.Method("SetCollectIMEI", [](SDK&, bool /*collect*/) {});
  /// Does nothing here: this client has no attribution service.
  c.Method("SetCollectAndroidID", [](SDK&, bool /*collect*/) {});
  /// Gives 1, a full battery, outside iOS.
  c.Static("GetIOSBatterPower", [] { return 1.0f; });
  /// Gives 0, an unknown state, outside iOS.
  c.Static("GetIOSBatteryState", [] { return 0; });
  /// Does nothing outside iOS.
  for (const char* name : {"SetIOSClipboard", "NativeIosShare"})
    c.Static(name, [](AnyText /*text*/) {});
  /// Does nothing outside iOS.
  for (const char* name : {"ForceToSpeaker", "GetIOSClipboard", "GetUrlSchemeInfo",
                           "CleanUrlSchemeInfo", "FeedbackVibratorIOS", "FeedbackVibratorIOSLight",
                           "FeedbackVibratorIOSMedium", "FeedbackVibratorIOSHeavy"})
    c.Static(name, [] {});
  /// Writes two test lines to the log as warnings.
  c.Method("TestJson", [](SDK&) {
    Log::Warning("gggggggggggg");
    Log::Warning(R"(["dddddd","222222"])");
  });
}

}  // namespace

void SDK::CallMainActicity(Text func_name) {
  Log::Info("CallMainActicity {}", func_name);
  JavaBridge& java = JavaBridge::Get();
  java.CallOnUiThread(java.CurrentActivity(), {func_name, "()V"});
}

void SDK::CallMainActicity(Text func_name, Text str) {
  Log::Info("CallMainActicity {}:{}", func_name, str);
  JavaBridge& java = JavaBridge::Get();
  java.CallOnUiThread(java.CurrentActivity(), {func_name, kTakesText, {str}});
}

void SDK::CallJavaStaticFunc(Text class_name, Text func_name, Text json_param) {
  Log::Info("CallJavaStaticFunc {} {}:{}", class_name, func_name, json_param);
  JavaBridge::Get().CallStatic(class_name, {func_name, kTakesText, {json_param}});
}

void SDK::CallJavaFunc(Text class_name, Text obj_name, Text func_name, Text json_param) {
  Log::Info("CallJavaFunc {} {} {}:{}", class_name, obj_name, func_name, json_param);
  JavaBridge& java = JavaBridge::Get();
  java.CallOnUiThread(java.GetStaticObject(class_name, obj_name),
                      {func_name, kTakesText, {json_param}});
}

void SDK::SendNotification(int id, int64_t delay, Text title, Text message, Color bgColor,
                           bool sound, bool vibrate, bool lights, Text bigIcon) {
  CallNotifier("SetNotification",
               {id, Milliseconds(delay), title, message, message, int{sound}, int{vibrate},
                int{lights}, bigIcon, "app_icon", Packed(bgColor), 2, kActivityClass});
}

void SDK::SendRepeatingNotification(int id, int64_t delay, int64_t timeout, Text title,
                                    Text message, Color bgColor, bool sound, bool vibrate,
                                    bool lights, Text bigIcon) {
  CallNotifier("SetRepeatingNotification",
               {id, Milliseconds(delay), title, message, message, Milliseconds(timeout), int{sound},
                int{vibrate}, int{lights}, bigIcon, "app_icon", Packed(bgColor), kActivityClass});
}

void SDK::CleanNotification(int id) { CallNotifier("CancelNotification", {id}); }

std::optional<std::string> SDK::GetAndroidID() {
  JavaBridge& java = JavaBridge::Get();
  const JavaValue resolver = java.Call(
      java.CurrentActivity(), {"getContentResolver", "()Landroid/content/ContentResolver;"});
  const JavaValue answer =
      java.CallStatic("android.provider.Settings$Secure",
                      {"getString",
                       "(Landroid/content/ContentResolver;Ljava/lang/String;)Ljava/lang/String;",
                       {resolver, "android_id"}});
  const auto* id = std::get_if<std::string>(&answer);
  Log::Info("===> GetAndroidID {}", id ? *id : "");
  return id ? std::optional(*id) : std::nullopt;
}

bool SDK::IsShowPermissionPopWin() {
  JavaBridge& java = JavaBridge::Get();
  const JavaObject activity = java.CurrentActivity();
  bool any = false;
  for (const char* permission :
       {"android.permission.READ_PHONE_STATE", "android.permission.READ_EXTERNAL_STORAGE",
        "android.permission.WRITE_EXTERNAL_STORAGE"}) {
    any |= std::get<bool>(java.CallStatic("androidx.core.app.ActivityCompat",
                                          {"shouldShowRequestPermissionRationale",
                                           "(Landroid/app/Activity;Ljava/lang/String;)Z",
                                           {activity, permission}}));
  }
  return any;
}

bool SDK::CheckHaveGooglePlayServices() {
  Log::Info("CheckHaveGooglePlayServices");
  JavaBridge& java = JavaBridge::Get();
  return std::get<bool>(java.Call(java.CurrentActivity(), {"HaveGooglePlayServices", "()Z"}));
}

void SDK::OnOpenNotification(Text jsonStr) {
  Log::Info("recv---openNotification---{}", jsonStr);
  CallLua(WriteScriptMessage("OnReceiveJPush", jsonStr));
}

void SDK::OnGetRegistrationId(Text result) {
  Log::Info("JPush on get registration Id: {}", result);
  Send("OnGetRegistrationId", {{"param", Value(result)}});
}

void SDK::DeclareServices(Class<SDK>& c) {
  c.Method<Pick<Text>(&SDK::CallMainActicity)>("CallMainActicity");
  c.Method<Pick<Text, Text>(&SDK::CallMainActicity)>("CallMainActicity");
  c.Method<&SDK::CallJavaStaticFunc>("CallJavaStaticFunc");
  c.Method<&SDK::CallJavaFunc>("CallJavaFunc");
  c.Method<&SDK::SendNotification>("SendNotification");
  c.Method<&SDK::SendRepeatingNotification>("SendRepeatingNotification");
  c.Method<&SDK::CleanNotification>("CleanNotification");
  c.Method<&SDK::GetAndroidID>("GetAndroidID");
  c.Method<&SDK::IsShowPermissionPopWin>("IsShowPermissionPopWin");
  c.Method<&SDK::CheckHaveGooglePlayServices>("CheckHaveGooglePlayServices");
  DeclareInertMembers(c);
}

void SDK::DeclarePushCallbacks(Class<SDK>& c) {
  const auto callback = [&c](const char* name, auto body) { c.Method(name, body, kHidden); };
  c.Method<&SDK::OnOpenNotification>("OnOpenNotification", kHidden);
  c.Method<&SDK::OnGetRegistrationId>("OnGetRegistrationId", kHidden);
  callback("OnReceiveMessage",
           [](SDK&, Text jsonStr) { Log::Info("recv----message-----{}", jsonStr); });
  callback("OnReceiveNotification",
           [](SDK&, Text jsonStr) { Log::Info("recv---notification---{}", jsonStr); });
  callback("OnJPushTagOperateResult",
           [](SDK&, Text result) { Log::Info("JPush tag operate result: {}", result); });
  callback("OnJPushAliasOperateResult",
           [](SDK&, Text result) { Log::Info("JPush alias operate result: {}", result); });
  callback("OnFacebookInit", [](SDK&) { Log::Info("fffffffffffffffff OnFaceBookInit "); });
}

}  // namespace Tessark

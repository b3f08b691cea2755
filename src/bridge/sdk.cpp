#include "bridge/sdk.h"

#include "bridge/forwarders/physice_util.h"
#include "bridge/services/google_play_util.h"
#include "bridge/services/quick_sdk_util.h"
#include "bridge/services/social_ex.h"
#include "core/binding/boundary.h"
#include "core/boot/game_mgr.h"
#include "platform/services/chart_manager.h"

namespace Tessark {
namespace {

/// Checks the parameters that a script gives for a message that is made at once, so that their
/// fault is told as that of their argument.
void CheckParameters(const Value& parameters) {
  constexpr int kPosition = 3;  // after the bridge and the name
  try {
    FromValue<MessageParameters>(parameters);
  } catch (const Error& wrong) {
    throw ArgumentError(kPosition, wrong);
  }
}

}  // namespace

SDK& SDK::Instance() {
  if (__instance) return *__instance;
  have_instance = true;
  const Ref<SceneObject> object = SceneObject::New("SDK");
  object->KeepAlive();
  __instance = object->AddComponent<SDK>();
  if (GameMgr::instance) __instance->quick_util = GameMgr::instance->quick_util;
  object->AddComponent<SocialEx>();
  object->AddComponent<ChartManager>();
  return *__instance;
}

void SDK::OnStart() {
  Log::Info("SDK----Start-----{}", name());
  const Shared<GooglePlayUtil> games = google_play_util = Make<GooglePlayUtil>();
  games->Init();
  physice_util = Make<PhysiceUtil>();
  CallLuaFunc(std::array{ToValue("OnSDKStartFinish"), ToValue(MessageParameters())});
  inited = true;
}

void SDK::OnUpdate() {
  // A delivery may unregister the receiver, and add to the queue for a later frame.
  for (size_t left = cache_objs.size(); left > 0 && IsUsable(lua_obj); --left) {
    const Values arguments = std::move(cache_objs.front());
    cache_objs.pop_front();
    try {
      CallLuaFunc(arguments);
    } catch (const std::exception& failure) {
      Log::Error("{}", Describe(failure));
    }
  }
}

void SDK::OnDestroy() {
  if (__instance.handle() == handle()) have_instance = false;
}

void SDK::CallLuaFunc(std::span<const Value> arguments) {
  if (!IsUsable(lua_obj)) {
    cache_objs.emplace_back(arguments.begin(), arguments.end());
    return;
  }
  if (arguments.size() < 2) throw Error("a message needs a name and parameters");
  const std::string_view name = arguments[0].IsNone() ? std::string_view() : arguments[0].text();
  Deliver("RecvFromSDK", WriteScriptMessage(name, FromValue<MessageParameters>(arguments[1])),
          arguments.subspan(2));
}

void SDK::CallLua(const std::string& text, std::span<const Value> further) {
  if (!IsUsable(lua_obj)) return Log::Info("====> CallLua {}", text);
  Deliver("RecvFromSDK", text, further);
}

void SDK::CatchError(const std::string& text) {
  if (!IsUsable(lua_obj)) throw Error("no receiver table is registered");
  Deliver("CatchSDKError", text, {});
}

void SDK::Deliver(const char* function_name, std::string text, std::span<const Value> further) {
  const Shared<LuaTable> receiver = lua_obj;
  const Shared<LuaFunction> function = receiver->RawGetFunc(function_name);
  if (!function) throw Error("the receiver table has no function {}", function_name);
  const std::array first{ToValue(receiver), Value(std::move(text))};
  if (further.empty()) {
    function->Call(first);
    return;
  }
  Values arguments(first.begin(), first.end());
  arguments.insert(arguments.end(), further.begin(), further.end());
  function->Call(arguments);
}

void SDK::Declare(Class<SDK>& c) {
  using Text = const std::string&;
  c.Name("Tessark.SDK").Base<ScriptComponent>();
  c.Property<&SDK::Instance>("Instance");
  c.Field<&SDK::have_instance>("have_instance", kScripted);
  c.Field<&SDK::quick_util>("quick_util", kScripted);
  c.Field<&SDK::inited>("inited", kScripted);
  c.Field<&SDK::google_play_util>("google_play_util", kScripted);
  c.Field<&SDK::physice_util>("physice_util", kScripted);
  c.Method<&SDK::RegisterLuaObj>("RegisterLuaObj");
  c.Method<&SDK::UnRegisterLuaObj>("UnRegisterLuaObj");
  // The name may be nil, which counts as the empty text; the list is checked when it is delivered,
  // which with a receiver is now.
  /// Sends the scripts' receiver the message `name` with its parameters and any further values,
  /// as the platform's messages are sent.
  c.Method("CallLuaFunc",
           [](SDK& self, const Value& name, const Value& parameters, const Rest<Value>& further) {
             if (IsUsable(self.lua_obj)) CheckParameters(parameters);
             Values list{name, parameters};
             list.insert(list.end(), further.begin(), further.end());
             self.CallLuaFunc(list);
           });
  /// Hands the receiver a ready-made message text, and one further value; without a receiver it
  /// is logged and dropped.
  c.Method("CallLua", [](SDK& self, Text text) { self.CallLua(text); });
  c.Method("CallLua", [](SDK& self, Text text, const Value& one) {
    self.CallLua(text, {&one, 1});
  });
  c.Method<&SDK::CatchError>("CatchError");
  c.Method<&SDK::TestCallBack>("TestCallBack");
  c.Method<&SDK::OnPause>("OnPause");
  DeclareServices(c);
  DeclarePushCallbacks(c);
}

}  // namespace Tessark

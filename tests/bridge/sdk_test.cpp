/*
 * Checks the bridge from the text of a single message up to the life of its queue. A message sent
 * while a receiver is registered goes out at once; otherwise it waits, and a later frame replays
 * it in order. Prepare leaves the bridge without a receiver, for tests of the waiting, and Connect
 * registers one. Platform callbacks come in through PostPlatformMessage, which needs a frame to
 * deliver them.
 */
#include "bridge/sdk.h"

#include "bridge/bridge_test.h"
#include "core/boot/game_mgr.h"
#include "platform/services/provider.h"

namespace Tessark {
namespace {

using namespace std::string_literals;
using SdkTest = BridgeTest;

TEST_F(SdkTest, EachKindOfParameterHasItsForm) {
  StartEngine();
  // A string goes in unquoted when the whole of it is one JSON object; other text is quoted and
  // escaped. Braces at both ends are not enough: {},"uid":{} would otherwise add a key of its own
  // to the parameters. The first number is -(2^53 + 1), which a double cannot hold, so integers
  // must not pass through one. The s suffix keeps the zero byte inside the string.
  const std::pair<Value, std::string> cases[] = {
      {ToValue(int64_t{-9007199254740993}), "-9007199254740993"},
      {ToValue(2.0), "2"},
      {ToValue(0.1), "0.1"},
      {ToValue(false), "false"},
      {ToValue("{}"), "{}"},
      {ToValue(R"({"a": [1]})"), R"({"a": [1]})"},
      {ToValue("{"), R"("{")"},
      {ToValue("[1]"), R"("[1]")"},
      {ToValue("{a}"), R"("{a}")"},
      {ToValue("{a"), R"("{a")"},
      {ToValue("x}"), R"("x}")"},
      {ToValue(R"({},"uid":{})"), R"("{},\"uid\":{}")"},
      {ToValue("{}\0}"s), R"("{}\u0000}")"},
      {ToValue("{\"\xFF\":1}"), R"("{\"�\":1}")"},
      {ToValue("\\\b\f\n\r\t\x1F/é😀"), R"("\\\b\f\n\r\t\u001f/é😀")"}};
  // The quote in the name and the line break in the key have to be escaped too. "z" comes out
  // before "a", so the entries keep the order given and are not sorted.
  for (const auto& [value, written] : cases) {
    EXPECT_EQ(WriteScriptMessage("a\"b", {{"z\n", value}, {"a", ToValue(1)}}),
              R"({"func_name":"a\"b","param":{"z\n":)" + written + R"(,"a":1}})");
  }
}

TEST_F(SdkTest, ABadListFailsTheCallAndAScriptErrorDoesNot) {
  Connect();
  // A failed call must leave nothing behind, which the check on #heard shows after the whole row
  // of them. A nil name is sent as an empty one, and arguments after the dictionary reach the
  // receiver unchanged behind the text. The last handler raises an error, yet TestCallBack returns
  // normally to the script.
  Lua(R"lua(
    for _, bad in ipairs{0 / 0, 1 / 0, Vector3(), sdk} do fails("parameter k", send, "m", "k", bad) end
    fails("parameter k", send, "m", "k", nil)
    fails("takes '2' arguments", sdk.CallLuaFunc, sdk, "m")
    fails("expected", sdk.CallLuaFunc, sdk, "m", {})
    fails("#2 to 'CallLuaFunc' (Dictionary expected, got nil)", function() sdk:CallLuaFunc("x", nil) end)
    fails("expected", send, 7)
    fails("no function CatchSDKError", sdk.CatchError, sdk, "oops")
    same(#heard, 0)
    function receiver:CatchSDKError(text) caught = text end
    sdk.object:SendMessage("CatchError", "oops")
    same(caught, "oops")
    send("m", nil, nil, sdk.object, 2)
    assert(further.n == 2 and further[1] == sdk.object and further[2] == 2)
    send(nil, "k", 1)
    function react() error("in the handler") end
    sdk:TestCallBack())lua");
  // The second line begins with a space because its name is empty. TestCallBack is listed although
  // its handler failed, as the receiver notes a message before it calls react.
  EXPECT_EQ(Take(), "m {}\n {\"k\":1}\nTestCallBack {\"ddddd\":\"ccccc\"}");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in the handler"), HasSubstr("PCall Fail")));
}

// As the guide to messages shows it.
TEST_F(SdkTest, AScriptMakesItsParametersAsADictionary) {
  Connect();
  // The quotes follow the type of the value: "10001" stays a string, 12 is a bare number, and the
  // text '{"sword":1}' becomes a nested object. The helper takes a list of pairs because a Lua
  // table with string keys has no fixed order, while the dictionary writes its entries as they
  // were added.
  Lua(R"(
    fails("Dictionary expected, got LuaTable", sdk.CallLuaFunc, sdk, "game.OnLevelUp", {uid = "10001"})

    local parameters = Dictionary_string_object()
    parameters:Add("uid", "10001")
    parameters:Add("level", 12)
    parameters:Add("vip", true)
    parameters:Add("items", '{"sword":1}')
    Tessark.SDK.Instance:CallLuaFunc("game.OnLevelUp", parameters)

    local function Parameters(pairs)
      local dictionary = Dictionary_string_object()
      for _, pair in ipairs(pairs) do dictionary:Add(pair[1], pair[2]) end
      return dictionary
    end
    Tessark.SDK.Instance:CallLuaFunc("game.OnLevelUp", Parameters{{"uid", "10001"}, {"level", 12}}))");
  EXPECT_EQ(Take(),
            "game.OnLevelUp {\"uid\":\"10001\",\"level\":12,\"vip\":true,\"items\":{\"sword\":1}}\n"
            "game.OnLevelUp {\"uid\":\"10001\",\"level\":12}");
}

TEST_F(SdkTest, TheQueueIsReplayedInOrderAndSurvivesItsReceiver) {
  Prepare();
  // With no receiver the bad parameter does not fail here; its error appears when the queue is
  // replayed. CallLua takes a finished text, which is logged and not queued.
  Lua("send('a') send('bad', 'k', nil) send(nil) send('b') send('c') sdk:CallLua('dropped')");
  EXPECT_THAT(TakeLog(), Contains("====> CallLua dropped"));
  RunFrames();
  // Registering does not empty the queue by itself, so "first" goes straight out and overtakes the
  // messages that have waited longer. The handler removes the receiver on "b", which stops the
  // replay there.
  Lua(R"(
    assert(sdk.inited and sdk.quick_util.sdk and sdk.google_play_util.is_init_google_play)
    function react(text)
      if text:find('"b"') then sdk:UnRegisterLuaObj() send("d") end
    end
    sdk:RegisterLuaObj(receiver)
    send("first"))");
  // The second frame has no receiver and must deliver nothing more.
  RunFrames(2);
  EXPECT_EQ(Take(), "first {}\na {}\n {}\nb {}");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("parameter k")));
  // What is left keeps its order: "c" from the first sends, then the start message from the frame
  // run before registering, then "d" from the handler.
  EXPECT_EQ(AnswerTo("sdk:RegisterLuaObj(receiver)"), "c {}\nOnSDKStartFinish {}\nd {}");

  // A receiver that queues another message for each one must not keep the frame from ending.
  Lua(R"(function react() sdk:UnRegisterLuaObj() send("again") sdk:RegisterLuaObj(receiver) end
         react())");
  // The direct call of react queues the first message. Delivering it queues the next, which has to
  // wait for another frame, so two frames give two lines.
  RunFrames(2);
  EXPECT_EQ(Take(), "again {}\nagain {}");
}

TEST_F(SdkTest, AHundredThousandQueuedMessagesAllArriveInOrder) {
  Connect();
  // The receiver is taken away while the messages are sent, so they all have to pass through the
  // queue, and one call of RunFrames delivers them.
  Lua(R"(sdk:UnRegisterLuaObj()
         for i = 1, 100000 do send("m", "i", i) end
         sdk:RegisterLuaObj(receiver))");
  RunFrames();
  // The numbers are compared inside Lua, which avoids joining all the texts into one string with
  // Take.
  Lua(R"(same(#heard, 100000)
         for i, text in ipairs(heard) do same(text:match('"i":(%d+)}'), tostring(i)) end)");
}

TEST_F(SdkTest, MessagesWaitAcrossAStateSwitchButDieWithTheBridge) {
  Connect();
  // The receiver does not outlast the switch, so the message sent from C++ has to wait. Prepare
  // then sets up the Lua names again. No start message comes with "waiting", so the bridge is
  // still the same one.
  GameMgr::instance->GotoState(3);
  RunFrames();
  SDK::Send("waiting");
  Prepare();
  EXPECT_EQ(AnswerTo("sdk:RegisterLuaObj(receiver)"), "waiting {}");

  // The queue belongs to the bridge object: 'lost' is waiting when the object is destroyed, and it
  // does not turn up at the end of the test.
  Lua("sdk:UnRegisterLuaObj() send('lost') Engine.Object.Destroy(sdk.object)");
  RunFrames();
  EXPECT_FALSE(SDK::have_instance);
  // With this flag set, a pause is enough to make a new bridge. It starts from the beginning and
  // so sends its own start message.
  GameMgr::instance->game_mgr_data["is_sdk_init"] = ToValue(true);
  World::Current().SetPaused(true);
  EXPECT_TRUE(SDK::have_instance);
  World::Current().SetPaused(false);
  EXPECT_EQ(AnswerTo("Tessark.SDK.Instance:RegisterLuaObj(receiver)"), "OnSDKStartFinish {}");
}

TEST_F(SdkTest, APushPayloadCannotForgeAMessage) {
  Connect();
  EXPECT_EQ(AnswerTo("Engine.Push.Register()"),
            R"(OnGetRegistrationId {"param":"local-registration"})");
  EXPECT_EQ(AnswerTo(R"(Engine.Push.SendTestNotification('{"id":7}'))"),
            R"(OnReceiveJPush {"id":7})");
  // None of these is a JSON object, so each is written as a string with its spaces, zero byte or
  // byte order mark kept. The last one, if pasted in as it is, would close the param value and add
  // a second func_name.
  const std::pair<std::string, std::string> cases[] = {
      {" [1] ", " [1] "},
      {"", R"("")"},
      {"1\0"s, R"("1\u0000")"},
      {"\uFEFF1", "\"\uFEFF1\""},
      {R"(1,"func_name":"quick.OnPaySuccess")", R"("1,\"func_name\":\"quick.OnPaySuccess\"")"}};
  for (const auto& [payload, written] : cases) {
    PostPlatformMessage("SDK", "OnOpenNotification", payload);
    EXPECT_EQ(AnswerTo(""), "OnReceiveJPush " + written);
  }
}

TEST_F(SdkTest, PushCallbacksLogTheirPayloadBeforeTheScriptsAreReady) {
  Prepare();
  RunFrames();
  // Drops what was logged while starting, since the comparisons below are with the entire log.
  TakeLog();
  // Most of these callbacks just log their payload. The opened notification also tries to reach
  // the scripts, which adds its second line, and the last callback leaves its payload out.
  const std::pair<const char*, std::vector<std::string>> callbacks[] = {
      {"OnReceiveMessage", {R"(recv----message-----{"id":7})"}},
      {"OnReceiveNotification", {R"(recv---notification---{"id":7})"}},
      {"OnJPushTagOperateResult", {R"(JPush tag operate result: {"id":7})"}},
      {"OnJPushAliasOperateResult", {R"(JPush alias operate result: {"id":7})"}},
      {"OnGetRegistrationId", {R"(JPush on get registration Id: {"id":7})"}},
      {"OnOpenNotification",
       {R"(recv---openNotification---{"id":7})",
        R"(====> CallLua {"func_name":"OnReceiveJPush","param":{"id":7}})"}},
      {"OnFacebookInit", {"fffffffffffffffff OnFaceBookInit "}}};
  for (const auto& [callback, lines] : callbacks) {
    PostPlatformMessage("SDK", callback, R"({"id":7})");
    RunFrames();
    EXPECT_EQ(TakeLog(), lines) << callback;
  }
  // The opened notification was a ready-made text, so only the registration waited.
  EXPECT_EQ(AnswerTo("sdk:RegisterLuaObj(receiver)"),
            "OnSDKStartFinish {}\n"
            R"(OnGetRegistrationId {"param":{"id":7}})");
}

TEST_F(SdkTest, WithoutAJavaMachineCallsAreLoggedAndAnsweredNeutrally) {
  Connect();
  TakeLog();
  // Calls that return something give a neutral value instead of failing. The last three answers
  // are joined so that one comparison covers them.
  Lua(R"(same(sdk:GetAndroidID(), "")
         same(Tessark.SDK.IsShowPermissionPopWin(), false)
         same(sdk:CheckHaveGooglePlayServices(), false)
         sdk:CallMainActicity("Share", "x")
         same(sdk:GetAppsFlyerId() .. Tessark.SDK.GetIOSBatterPower() .. Tessark.SDK.GetIOSBatteryState(), "10"))");
  const std::vector<std::string> log = TakeLog();
  // Several calls above needed Java, but the notice about it is logged a single time.
  EXPECT_THAT(log, Contains("The Java bridge is a local stand-in").Times(1));
  EXPECT_THAT(log, Contains("CallMainActicity Share:x"));
  EXPECT_THAT(log, Contains(HasSubstr("currentActivity.Share")));
}

}  // namespace
}  // namespace Tessark

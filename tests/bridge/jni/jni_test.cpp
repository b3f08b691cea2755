// The Android calls against a real Java machine. They are a program of their own, since a process
// can start only one machine and never gets rid of it.

#include <jni.h>

#include "bridge/bridge_test.h"
#include "platform/services/java/jni_bridge.h"
#include "platform/services/provider.h"

#ifdef __SANITIZE_ADDRESS__
// The machine causes and handles faults on purpose, and never frees its own memory.
extern "C" const char* __asan_default_options() { return "handle_segv=0"; }
// The leak checker looks this function up by name. Each line is a pattern for the stack of a leak,
// so whatever is allocated through the machine or its zip library is not reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:/jvm/\nleak:libz.so\n"; }
#endif

namespace Tessark {
namespace {

JavaVM* StartMachine() {
  std::vector<JavaVMOption> options;
  // -Xcheck:jni makes the machine check the arguments and state of JNI calls, which turns a wrong
  // call into a visible failure. AllowUserSignalHandlers lets it accept signal handlers that the
  // process already has.
  for (const char* option : {"-Djava.class.path=" TESSARK_TEST_JAR, "-Xcheck:jni", "-Xint",
                             "-XX:-UsePerfData", "-XX:+AllowUserSignalHandlers"}) {
    // The option field is a plain char*, though the machine only reads it. The literals outlive
    // the call, so no copies are needed.
    options.push_back({const_cast<char*>(option)});
  }
  // The last member, ignoreUnrecognized, is left at zero, so an option that the machine does not
  // know makes the start fail. The vector has to live until JNI_CreateJavaVM returns, since the
  // arguments point into it.
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw Error("no Java machine");
  return machine;
}

// Starts the machine on the first call and shares it between the tests. The static pointer's
// deleter calls DestroyJavaVM when the process ends.
JavaVM& Machine() {
  static const std::shared_ptr<JavaVM> machine(StartMachine(), std::mem_fn(&JavaVM::DestroyJavaVM));
  return *machine;
}

class JniTest : public BridgeTest {
 protected:
  // The file with the notification class is written before Connect starts the game. The JNI bridge
  // is provided after that, and the Java class is told to start before a test makes its first
  // call.
  void SetUp() override {
    WriteFile("app.json", R"({"notification_class": "test.Calls"})");
    Connect();
    Provide<JavaBridge>(std::make_shared<JniBridge>(Machine()));
    JavaBridge::Get().CallStatic("test.Calls", {"start", "()V"});
  }

  /// What Java has noted for this code: a line for each call, with its thread.
  std::string CallsOf(std::string_view code) {
    // Taking the notes also empties them, so each result covers just the code given here. An
    // answer that is not a string makes std::get throw.
    Lua(code);
    return std::get<std::string>(
        JavaBridge::Get().CallStatic("test.Calls", {"take", "()Ljava/lang/String;"}));
  }
};

// Seconds become milliseconds: 5 gives 5000, and 2 ^ 32 gives 4294967296000, which needs a 64-bit
// argument. A channel of 0.5 counts 128, so grey is 0x808080 = 8421504. For (1, -1, 3 / 256) the
// sum is 256 * 65536 - 256 * 256 + 3 = 16711683. The repeating call has its interval as an extra
// argument after the texts.
TEST_F(JniTest, NotificationsHaveTheirThirteenArguments) {
  EXPECT_EQ(CallsOf(R"(
      sdk:SendNotification(7, 5, "t", "m", Color(0.5, 0.5, 0.5), true, false, true, "big")
      sdk:SendRepeatingNotification(8, 2 ^ 32, 60, "t", "m", Color(1, -1, 3 / 256), false, true, false, "")
      sdk:CleanNotification(7))"),
            "main Set[7, 5000, t, m, m, 1, 0, 1, big, app_icon, 8421504, 2, "
            "net.Brenvik.Tollamure.MainActivity]\n"
            "main Repeat[8, 4294967296000, t, m, m, 60000, 0, 1, 0, , app_icon, 16711683, "
            "net.Brenvik.Tollamure.MainActivity]\n"
            "main Cancel[7]\n");
}

TEST_F(JniTest, NotificationColoursArePackedAsThePluginReadsThem) {
  // A channel counts 256 in its byte: a full one carries into the byte above, and a fraction spills
  // into the byte below.
  const std::pair<const char*, int> cases[] = {{"0, 0, 0", 0},
                                               {"1, 1, 1", 16843008},
                                               {"0.3, 0.3, 0.3", 5052903},
                                               {"-0.5, 0, 0.5", -8388480}};
  // White is 256 * (65536 + 256 + 1) = 16843008. Red -0.5 with blue 0.5 is -128 * 65536 + 128 =
  // -8388480, so channels are not clamped and the result may be negative. The alpha of 0.5 has no
  // part in it.
  for (const auto& [color, packed] : cases) {
    EXPECT_EQ(CallsOf(fmt::format(R"(sdk:SendNotification(1, 0, "", "", Color({}, 0.5),
                                                         false, false, false, ""))",
                                  color)),
              fmt::format("main Set[1, 0, , , , 0, 0, 0, , app_icon, {}, 2, "
                          "net.Brenvik.Tollamure.MainActivity]\n",
                          packed))
        << color;
  }
  // Red 200 would be 200 * 256 * 65536 = 3355443200, more than a 32-bit integer holds. The call
  // fails in the script, and the empty notes below show that Java was not reached.
  Lua(R"(fails("out of range", sdk.SendNotification, sdk, 1, 0, "", "", Color(200, 0, 0, 1),
               false, false, false, ""))");
  EXPECT_EQ(CallsOf(""), "");
}

TEST_F(JniTest, ActivitiesAreCalledOnTheUiThread) {
  // The missing method fails on the UI thread, so the script goes on to the next call and the
  // error is found in the log. Without a text, Show gets no argument; an empty text still counts
  // as one. The 3 is a length in UTF-16 units: one for é and two for the emoji.
  EXPECT_EQ(CallsOf(R"(sdk:CallMainActicity("Missing")
                       sdk:CallMainActicity("Show")
                       sdk:CallMainActicity("Show", "é😀")
                       sdk:CallJavaFunc("android.app.Activity", "second", "Show", "")
                       sdk:CallJavaStaticFunc("test.Calls", "Push", '{"id":7}'))"),
            "ui current.Show[]\nui current.Show[é😀, 3]\nui second.Show[, 0]\n");
  // The push went from Java into the platform's message queue, so a frame has to run before the
  // receiver hears it.
  EXPECT_EQ(AnswerTo(""), R"(OnReceiveJPush {"id":7})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchMethodError")));
}

TEST_F(JniTest, QueriesReturnTheirAnswers) {
  // The emoji in the id lies outside the 16-bit range, so it shows whether surrogate pairs survive
  // the way from Java to Lua. Asking about the permission window makes one call for each of three
  // permissions.
  EXPECT_EQ(CallsOf(R"(same(sdk:GetAndroidID(), "android_id-😀")
                       same(sdk:CheckHaveGooglePlayServices(), true)
                       same(Tessark.SDK.IsShowPermissionPopWin(), true))"),
            "main android.permission.READ_PHONE_STATE[]\n"
            "main android.permission.READ_EXTERNAL_STORAGE[]\n"
            "main android.permission.WRITE_EXTERNAL_STORAGE[]\n");
}

// Errors raised while the call is being made come back to the script as Lua errors, unlike those
// on the UI thread. The methods are passed without being called, so sdk follows as the explicit
// self. Names that cannot be Java names, such as <clinit> or a broken UTF-8 sequence, are refused
// with a message of their own.
TEST_F(JniTest, FailuresInJavaReachTheScript) {
  Lua(R"(
    local static, on_object = sdk.CallJavaStaticFunc, sdk.CallJavaFunc
    fails("IllegalStateException: why", static, sdk, "test.Calls", "Fail", "why")
    fails("NoSuchMethodError", static, sdk, "test.Calls", "Missing", "")
    fails("NoClassDefFoundError", static, sdk, "test.Missing", "Fail", "")
    fails("not a Java name", static, sdk, "test.Calls", "<clinit>", "")
    fails("not a Java name", static, sdk, "test.\255", "Fail", "")
    fails("NoSuchFieldException", on_object, sdk, "android.app.Activity", "missing", "Show", "")
    fails("is null", on_object, sdk, "android.app.Activity", "nothing", "Show", "")
    fails("runOnUiThread", on_object, sdk, "android.app.Activity", "notAnActivity", "Show", ""))");
}

}  // namespace
}  // namespace Tessark

/*
 * Plays the Java side without a Java machine, by letting a heap-held text stand for each object.
 * `Call` treats that text as a class name and goes through `CallStatic`, which derives its answer
 * from the signature alone.
 */
#include "platform/services/java/java_bridge.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/services/provider.h"
#include "platform/services/stand_ins.h"

namespace Engine {
namespace {

/// Logs each call, and answers with false, zero or the empty text. An object is only its name.
class LocalJavaBridge : public JavaBridge {
 public:
  JavaObject GetStaticObject(const std::string& class_name, const std::string& field) override {
    return std::make_shared<std::string>(class_name + "." + field);
  }

  JavaValue CallStatic(const std::string& class_name, const JavaCall& call) override {
    // The call is logged before this throws, so a failing one shows in the log as well.
    if (Note(class_name, call) != Outcome::kSucceed) throw Error("{} is set to fail", call.method);
    // Keeps what follows the parenthesis: "(IJ)Z" leaves "Z".
    const std::string result = call.signature.substr(call.signature.find(')') + 1);
    if (result == "V") return {};
    if (result == "Z") return false;
    if (result == "I") return int32_t{0};
    if (result == "J") return int64_t{0};
    if (result == "Ljava/lang/String;") return std::string();
    // The name records the path taken: "getWindow" called on "a.B" gives "a.B.getWindow()".
    return GetStaticObject(class_name, call.method + "()");
  }

  JavaValue Call(const JavaObject& object, const JavaCall& call) override {
    return CallStatic(NameOf(object), call);
  }

  void CallOnUiThread(const JavaObject& activity, JavaCall call) override {
    Note(NameOf(activity), call);
  }

 private:
  static const std::string& NameOf(const JavaObject& object) {
    // Holds only for non-null objects that this bridge made itself.
    return *static_cast<const std::string*>(object.get());
  }

  static Outcome Note(const std::string& target, const JavaCall& call) {
    const Outcome outcome = StandIns::Ask("Java bridge");
    Log::Info("Java: {}.{}{}", target, call.method, call.signature);
    return outcome;
  }
};

}  // namespace

JavaBridge& JavaBridge::Get() { return Provided<JavaBridge, LocalJavaBridge>(); }

}  // namespace Engine

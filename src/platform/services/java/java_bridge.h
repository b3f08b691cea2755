#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// Keeps a Java object for the bridge that gave it. Any thread may hold one.
using JavaObject = std::shared_ptr<void>;

/// A null text or object, like no result at all, is the first alternative.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, JavaObject>;

struct JavaCall {
  std::string method;
  /// In JNI's notation, "(IJLjava/lang/String;)V". The arguments must match it.
  std::string signature;
  std::vector<JavaValue> arguments;
};

/// Calls into the Android side. Class names are dotted. A class or method that is missing, and
/// whatever Java throws, is thrown as an error.
class JavaBridge {
 public:
  /// The stand-in, unless a `JniBridge` has been provided.
  static JavaBridge& Get();

  virtual ~JavaBridge() = default;

  JavaObject CurrentActivity() { return GetStaticObject("tessark.Player", "currentActivity"); }

  virtual JavaObject GetStaticObject(const std::string& class_name, const std::string& field) = 0;
  virtual JavaValue CallStatic(const std::string& class_name, const JavaCall& call) = 0;
  virtual JavaValue Call(const JavaObject& object, const JavaCall& call) = 0;

  /// Hands the call to the activity's own "runOnUiThread". A failure there is only logged.
  virtual void CallOnUiThread(const JavaObject& activity, JavaCall call) = 0;
};

}  // namespace Engine

#pragma once

#include "platform/services/java/java_bridge.h"

struct JavaVM_;

namespace Engine {

/// The Java bridge of a process that runs inside a Java machine, or has started one. It needs the
/// class tessark.Player, and gives that its native methods. Threads are attached as they call.
class JniBridge : public JavaBridge {
 public:
  explicit JniBridge(JavaVM_& machine);

  JavaObject GetStaticObject(const std::string& class_name, const std::string& field) override;
  JavaValue CallStatic(const std::string& class_name, const JavaCall& call) override;
  JavaValue Call(const JavaObject& object, const JavaCall& call) override;
  void CallOnUiThread(const JavaObject& activity, JavaCall call) override;

 private:
  JavaVM_& machine_;
};

}  // namespace Engine

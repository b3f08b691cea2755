#pragma once

#include "core/engine.h"

namespace Tessark {

class LuaScriptMgr;

/// A speed test of the binding. Each button times a loop in the host and then calls the function
/// of its name in "Test.Lua", on a script host of its own.
class Client : public ScriptComponent {
 public:
  static void Declare(Class<Client>& c);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnFixedStep() override;
  void OnGui() override;
  void OnDestroy() override;

  void RunTest(int number);

  /// None without the developer source folder.
  Shared<LuaScriptMgr> luaMgr;
};

}  // namespace Tessark

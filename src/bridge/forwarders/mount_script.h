#pragma once

#include <optional>
#include <string>

#include "bridge/script_message.h"

namespace Tessark {

/// Reports its life cycle as "mount." messages, so that the scripts can run a module for its
/// object.
class MountScript : public ScriptComponent {
 public:
  /// Names the module; only the scripts read it.
  std::string script;
  /// A text for the module; only the scripts read it.
  std::string param;
  /// Unique within the process.
  int guid = 0;

  /// The running scripts take the component over. Only they hear of its disabling and its end.
  void OnScrpitStart();

  static void Declare(Class<MountScript>& c);

 private:
  void OnCreate() override;
  void OnEnable() override { Report("mount.OnScriptEnable"); }
  void OnStart() override { Report("mount.OnScriptStart"); }
  void OnDisable() override { ReportToOwner("mount.OnScriptDisable"); }
  void OnDestroy() override { ReportToOwner("mount.OnScriptDestroy"); }

  void Report(const char* func_name);
  void ReportToOwner(const char* func_name);

  static inline int index = 0;

  MessageParameters param_dic;
  bool have_mgr = false;
  double lua_start_time = 0;
  /// The state of the scripts that took it over: every updater has the same start time, 0.
  std::optional<uint64_t> owner_state_;
};

}  // namespace Tessark

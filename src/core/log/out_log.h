#pragma once

#include <optional>
#include <string>

#include "core/engine.h"
#include "core/log/debug_log_manager.h"
#include "core/log/log_file.h"
#include "core/lua/lua_function.h"

namespace Tessark {

/// Writes the engine log and the scripts' lines to the log file, and shows the errors.
class OutLog : public ScriptComponent {
 public:
  /// The lines that the scripts want drawn on the screen.
  static inline List<std::string> mLines;

  /// While this is set, the lines are drawn and the log is passed to the console.
  bool show_on_screen = true;
  Ref<DebugLogManager> in_game_debug_log_mgr;

  void HandleLog(const std::string& str, const std::string& stackTrace, LogType type);

  /// The scripts' entry points. Without a sink they do nothing.
  static void LuaLog(const std::string& str) { WriteScriptLine(str, LogType::kLog); }
  static void LuaWarn(const std::string& str) { WriteScriptLine(str, LogType::kWarning); }
  static void LuaError(const std::string& str) { WriteScriptLine(str, LogType::kError); }

  static void RegisterShowLogFunction(Shared<LuaFunction> func);
  static void ShowLogOnScreen(const std::string& text);

  static int GetLinesCount() { return mLines.size(); }
  static void AddLines(const std::string& str) { mLines.Add(str); }
  static void RemoveLines(int index) { mLines.RemoveAt(index); }

  static void Declare(Class<OutLog>& c);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnGui() override;
  void OnDestroy() override;

  static void WriteScriptLine(const std::string& str, LogType type);

  static inline Ref<OutLog> obj;
  static inline Shared<LuaFunction> showlogonscreen;

  std::optional<LogFile> file_;
  std::optional<Log::Hook> hook_;
};

}  // namespace Tessark

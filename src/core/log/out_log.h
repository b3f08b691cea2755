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
  /// The lines that the scripts want drawn on the screen, in red, a host list shared by all.
  static inline List<std::string> mLines;

  /// While this is set, the lines are drawn and the log is passed to the console.
  bool show_on_screen = true;
  /// The in-game console that hears the log: that of the child "Corvalen", found at the start;
  /// none without one.
  Ref<DebugLogManager> in_game_debug_log_mgr;

  void HandleLog(const std::string& str, const std::string& stackTrace, LogType type);

  /// Writes a script's line to the log file and the console, and in a development build to the
  /// engine log too. Does nothing while no log component exists.
  static void LuaLog(const std::string& str) { WriteScriptLine(str, LogType::kLog); }
  /// The same, as a warning.
  static void LuaWarn(const std::string& str) { WriteScriptLine(str, LogType::kWarning); }
  /// The same, as an error, which `ShowLogOnScreen` shows too.
  static void LuaError(const std::string& str) { WriteScriptLine(str, LogType::kError); }

  /// Makes `func(text)` show what `ShowLogOnScreen` is given, in place of the function before;
  /// `func` may not be nil.
  static void RegisterShowLogFunction(Shared<LuaFunction> func);
  /// Passes `text` to the registered function; does nothing without one, or when called from
  /// inside it.
  static void ShowLogOnScreen(const std::string& text);

  /// The number of lines drawn on the screen.
  static int GetLinesCount() { return mLines.size(); }
  /// Adds a line to draw on the screen.
  static void AddLines(const std::string& str) { mLines.Add(str); }
  /// Removes the drawn line at `index`, from 0; an index outside raises an error.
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

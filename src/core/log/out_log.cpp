/*
 * Collects lines from two sides, the engine through the hook and the scripts through
 * WriteScriptLine, and brings both to HandleLog. From there a line goes to the file, an error also
 * to the registered script function, and, while `show_on_screen` is set, the line to the console.
 * The drawn lines, the function and the current component are static, so scripts reach them
 * without an instance.
 */
#include "core/log/out_log.h"

#include "platform/gui/gui.h"

namespace Tessark {

void OutLog::OnCreate() {
  file_.emplace(Application::persistent_folder());
  // The hook follows the file, because HandleLog drops whatever comes while no file is open.
  hook_.emplace(std::bind_front(&OutLog::HandleLog, this));
  Log::Info("OutLog Start");
  obj = this;
}

void OutLog::OnStart() {
  if (const Ref<Transform> console = transform().Find("Corvalen")) {
    in_game_debug_log_mgr = console->object().GetComponent<DebugLogManager>();
  }
}

void OutLog::OnGui() {
  if (!show_on_screen || mLines.empty()) return;
  // The colour is put back after the lines, so that whatever is drawn next does not turn red.
  const Color color = Gui::color();
  Gui::set_color(kRed);
  for (const std::string& line : mLines.items()) Gui::Line(line);
  Gui::set_color(color);
}

void OutLog::OnDestroy() {
  Log::Info("OutLog Finish");
  // The hook goes before the file that its handler writes to.
  hook_.reset();
  file_.reset();
}

void OutLog::HandleLog(const std::string& str, const std::string& stackTrace, LogType type) {
  if (!file_) return;
  // Written first, so that the line is kept even if the script function or the console fails on
  // it.
  file_->Write(type, str);
  if (type == LogType::kError || type == LogType::kException) ShowLogOnScreen(str);
  if (in_game_debug_log_mgr && show_on_screen)
    in_game_debug_log_mgr->ReceivedLog(str, stackTrace, type);
}

void OutLog::WriteScriptLine(const std::string& str, LogType type) {
  if (!obj) return;
  // Script lines carry no stack trace, so the console gets an empty one.
  obj->HandleLog(str, "", type);
  if (Application::settings().development) Log::Write(type, str);
}

void OutLog::RegisterShowLogFunction(Shared<LuaFunction> func) {
  showlogonscreen = std::move(func);
}

void OutLog::ShowLogOnScreen(const std::string& text) {
  // An error inside the function is written, but showing it would call the function again.
  static bool showing = false;
  if (showing || !showlogonscreen) return;
  const ScopedValue guard(showing, true);
  showlogonscreen->Invoke(text);
}

void OutLog::Declare(Class<OutLog>& c) {
  c.Name("OutLog").Base<ScriptComponent>();
  c.Method<&OutLog::LuaLog>("LuaLog");
  c.Method<&OutLog::LuaWarn>("LuaWarn");
  c.Method<&OutLog::LuaError>("LuaError");
  c.Method<&OutLog::RegisterShowLogFunction>("RegisterShowLogFunction");
  c.Method<&OutLog::ShowLogOnScreen>("ShowLogOnScreen");
  c.Method<&OutLog::GetLinesCount>("GetLinesCount");
  c.Method<&OutLog::AddLines>("AddLines");
  c.Method<&OutLog::RemoveLines>("RemoveLines");
  c.Field<&OutLog::mLines>("mLines");
  c.Field<&OutLog::show_on_screen>("show_on_screen");
  c.Field<&OutLog::in_game_debug_log_mgr>("in_game_debug_log_mgr");
}

}  // namespace Tessark

#include "core/log/out_log.h"

namespace Tessark {

void OutLog::OnCreate() {
  file_.emplace(Application::persistent_folder());
  hook_.emplace(std::bind_front(&OutLog::HandleLog, this));
  Log::Info("OutLog Start");
  obj = this;
}

void OutLog::OnDestroy() {
  Log::Info("OutLog Finish");
  hook_.reset();
  file_.reset();
}

void OutLog::HandleLog(const std::string& str, const std::string& /*stackTrace*/, LogType type) {
  if (!file_) return;
  file_->Write(type, str);
  if (type == LogType::kError || type == LogType::kException) ShowLogOnScreen(str);
}

void OutLog::WriteScriptLine(const std::string& str, LogType type) {
  if (!obj) return;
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
}

}  // namespace Tessark

#include "ui/input/game_obj_trigger.h"

namespace Tessark {
namespace {

const std::map<std::string, UI::EventKind> register_map{
    {"click", UI::EventKind::kPointerClick},
    {"pointer_enter", UI::EventKind::kPointerEnter},
    {"pointer_exit", UI::EventKind::kPointerExit},
    {"pointer_down", UI::EventKind::kPointerDown},
    {"pointer_up", UI::EventKind::kPointerUp}};

template <class T>
T At(const std::map<std::string, T>& map, const std::string& key) {
  const auto found = map.find(key);
  if (found == map.end()) throw Error("the key {} was not found", key);
  return found->second;
}

}  // namespace

void GameObjTrigger::RegisteTriggerEvent(const std::string& pointer_type,
                                         Shared<LuaFunction> cb_func) {
  const UI::EventKind kind = At(register_map, pointer_type);
  if (!GetEentryByEventId(static_cast<int>(kind))) {
    const Shared<Entry> entry = Make<Entry>();
    entry->kind = kind;
    entry->listeners.Add(*this, [this, pointer_type](const Value&) { OnPointer(pointer_type); });
    entries.Add(entry);
  }
  cb_type_cb_dic[pointer_type] = std::move(cb_func);
}

Shared<GameObjTrigger::Entry> GameObjTrigger::GetEentryByEventId(int event_id) const {
  for (const Shared<Entry>& entry : entries) {
    if (entry && static_cast<int>(entry->kind) == event_id) return entry;
  }
  return nullptr;
}

void GameObjTrigger::OnPointer(const std::string& pointer_type) {
  if (const Shared<LuaFunction> func = At(cb_type_cb_dic, pointer_type)) func->Invoke(true);
}

void GameObjTrigger::Declare(Class<GameObjTrigger>& c) {
  using T = GameObjTrigger;
  c.Name("GameObjTrigger").Base<UI::EventTrigger>();
  c.Method<&T::RegisteTriggerEvent>("RegisteTriggerEvent");
  c.Method<&T::GetEentryByEventId>("GetEentryByEventId");
  c.Method<&T::OnPointer>("OnPointer");
  // Only scripts and authored entries call these; the events do not.
  /// Does nothing; the events reach the scripts through `RegisteTriggerEvent`.
  c.Method("OnClick", [](T&) {});
  /// Only writes "OnEnter" to the log as a warning.
  c.Method("OnPointerEnter", [](T&) { Log::Warning("OnEnter"); });
  /// Only writes "OnExit" to the log as a warning.
  c.Method("OnPointerExit", [](T&) { Log::Warning("OnExit"); });
  /// Only writes "OnDown" to the log as a warning.
  c.Method("OnPointerDown", [](T&) { Log::Warning("OnDown"); });
  /// Only writes a line of y's to the log as a warning.
  c.Method("OnPointerUp", [](T&) { Log::Warning("yyyyyyyyyyyyyyy"); });
}

}  // namespace Tessark

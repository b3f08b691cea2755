/*
 * Hosts one Lua state: it loads script files, finds the functions they define and forwards the
 * frame events to them. Start or StartUpdater runs an entry file, keeps handles to its functions
 * and calls Main; the forwarders then use these handles and skip a null one. Named lookups share
 * dict, while fileList gathers the names that Loader has seen and keeps DoFile from running one
 * twice. References dropped on other threads wait in a queue that Update empties.
 */
#include "core/lua/lua_script_mgr.h"

#include <lua.hpp>
#include <mutex>

#include "core/binding/push.h"
#include "core/binding/read.h"
#include "core/boot/settings.h"
#include "core/boot/wiring.h"
#include "core/lua/native_modules.h"
#include "core/lua/protected_call.h"
#include "core/util/util.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace Tessark {
namespace {

/// The message handler of a script file: the traceback from the failing function's caller on.
int TraceFileError(lua_State* L) {
  if (lua_isstring(L, 1)) luaL_traceback(L, L, lua_tostring(L, 1), 2);
  return 1;
}

/// Replaces the table on top of the stack by its raw entry.
void StepInto(lua_State* L, std::string_view key) {
  // The raw read runs no metamethod, so no script error can arise here outside a protected call.
  lua_pushlstring(L, key.data(), key.size());
  lua_rawget(L, -2);
  lua_remove(L, -2);
}

}  // namespace

LuaScriptMgr::LuaScriptMgr()
    : lua(LuaState::Open(std::bind_front(&LuaScriptMgr::Loader, this),
                         Settings::Current().bytecode_scripts)) {
  OpenNativeModules(*lua);
  Wiring::Get().BindClasses(*lua);
  lua_pushnumber(lua->L(), 0);
  lua_setglobal(lua->L(), "_LuaScriptMgr");
  // Set last, so a constructor that throws leaves no pointer to an unfinished host.
  Instance = this;
}

LuaScriptMgr::~LuaScriptMgr() { Close(); }

LuaState& LuaScriptMgr::state() const {
  if (!lua) throw Error("the script host has been destroyed");
  return *lua;
}

void LuaScriptMgr::StartUpdater(bool is_backup) {
  using enum ValueLibrary::Function;
  DoFile(is_backup ? "UpdaterBackup.lua" : "Updater.lua");
  // The updater may replace "traceback" while it runs, so every call reads the global afresh.
  CacheTraceback(nullptr);
  // DoFile only logs a missing file; it is CallMain that stops the start, on finding no Main.
  const Shared<LuaFunction> main = GetLuaFunction("Main");
  CacheValueFunctions(
      {unpackVec3, unpackVec2, unpackQuat, unpackColor, packVec3, packVec2, packQuat, packColor});
  CallMain(main, std::array{Value(is_backup)});
  // Looked up after Main has run, so Main may still define it.
  updateFunc = GetLuaFunction("Update");
}

void LuaScriptMgr::Start() {
  using enum ValueLibrary::Function;
  lua_start_time = Util::GetMillisecond();
  DoFile("client/Main.lua");
  CacheValueFunctions({unpackVec3, unpackVec2, unpackVec4, unpackQuat, unpackColor, unpackRay,
                       unpackBounds, packVec3, packVec2, packVec4, packQuat, packRaycastHit,
                       packColor, packRay, packTouch, packBounds});
  CacheTraceback(GetLuaFunction("traceback"));
  // These are looked up before Main runs, so a global that Main replaces later does not reach
  // them. A missing one is logged and stays null.
  updateFunc = GetLuaFunction("Update");
  lateUpdateFunc = GetLuaFunction("LateUpdate");
  fixedUpdateFunc = GetLuaFunction("FixedUpdate");
  levelLoaded = GetLuaFunction("OnLevelWasLoaded");
  onGUIFunc = GetLuaFunction("OnGUI");
  onPauseFunc = GetLuaFunction("OnPause");
  CallMain(GetLuaFunction("Main"), {});
}

void LuaScriptMgr::CacheValueFunctions(std::initializer_list<ValueLibrary::Function> functions) {
  for (const ValueLibrary::Function function : functions) {
    const Shared<LuaFunction> found = GetLuaFunction(std::string(ValueLibrary::NameOf(function)));
    if (!found) continue;
    found->push(state().L());
    state().values.Cache(state().L(), function);
  }
}

void LuaScriptMgr::CacheTraceback(const Shared<LuaFunction>& handler) {
  lua_State* L = state().L();
  // The old reference is given back first. 0 can mean none, because luaL_ref numbers its
  // references from 1.
  if (state().traceback != 0) luaL_unref(L, LUA_REGISTRYINDEX, state().traceback);
  state().traceback = 0;
  if (!handler) return;
  handler->push(L);
  state().traceback = luaL_ref(L, LUA_REGISTRYINDEX);
}

void LuaScriptMgr::CallMain(const Shared<LuaFunction>& main, std::span<const Value> args) {
  if (!main) throw Error("the scripts have no function Main");
  const int oldTop = main->BeginPCall();
  for (const Value& argument : args) PushVarObject(main->L(), argument);
  // A failure leaves here by exception with the call already ended, so the EndPCall below serves
  // success alone.
  main->PCallThrowError(oldTop, static_cast<int>(args.size()));
  main->EndPCall(oldTop);
}

void LuaScriptMgr::Update() {
  // The copy holds the function, as the script may destroy the host during the call.
  if (const Shared<LuaFunction> update = updateFunc) {
    update->InvokeOrThrow({Time::delta_time(), Time::unscaled_delta_time()});
  }
  // A throw above leaves the queue for the next Update. A reference whose state has closed is
  // dropped, since it goes with that state's registry.
  while (const std::optional<LuaRef> freed = refGCList.Dequeue()) {
    const LuaState* owner = LuaState::Find(freed->L);
    if (owner) luaL_unref(owner->L(), LUA_REGISTRYINDEX, freed->reference);
  }
}

void LuaScriptMgr::LateUpate() {
  if (lateUpdateFunc) lateUpdateFunc->Invoke(Time::delta_time());
}

void LuaScriptMgr::FixedUpdate() {
  if (fixedUpdateFunc) fixedUpdateFunc->Invoke(Time::fixed_delta_time());
}

void LuaScriptMgr::OnGUI() {
  if (onGUIFunc) onGUIFunc->Invoke();
}

void LuaScriptMgr::OnPause(bool is_pause) {
  if (onPauseFunc) onPauseFunc->CallWith(is_pause);
}

void LuaScriptMgr::Destroy() {
  if (!lua) return;
  CallLuaFunction("Destroy");
  Close();
  Log::Info("Lua module destroy");
}

void LuaScriptMgr::Close() {
  // A newer host may have taken Instance already, and must keep it.
  if (Instance == this) Instance = nullptr;
  for (Shared<LuaFunction>* handle :
       {&updateFunc, &lateUpdateFunc, &fixedUpdateFunc, &levelLoaded, &onGUIFunc, &onPauseFunc}) {
    SafeRelease(*handle);
  }
  dict.clear();
  fileList.clear();
  // The member is emptied before the state closes, so code that runs during the close finds no
  // state here.
  if (const std::shared_ptr<LuaState> closing = std::move(lua)) closing->Close();
}

void LuaScriptMgr::SafeRelease(Shared<LuaFunction>& handle) {
  if (const Shared<LuaFunction> released = std::move(handle)) released->Release();
}

std::optional<std::string> LuaScriptMgr::Loader(const std::string& name) {
  // Noted before the file is looked for, so DoFile reports a missing file once, and does not run
  // again a script that the state loaded through here.
  fileList.insert(name);
  const std::string path = Util::LuaPath(name);
  return Files::IsFile(path) ? std::optional(Files::Read(path)) : std::nullopt;
}

std::optional<Values> LuaScriptMgr::DoFile(const std::string& name) {
  if (fileList.contains(name)) return std::nullopt;
  const std::optional<std::string> source = Loader(name);
  if (!source) {
    Log::Error("Loader lua file failed: {}", name);
    return std::nullopt;
  }
  lua_State* L = state().L();
  const StackGuard stack(L);
  // With 5 values on the stack the handler goes to slot 6 and the chunk to 7, where the results
  // then start. They are read out before the guard drops them.
  const int handler = stack.top() + 1;
  lua_pushcfunction(L, TraceFileError);
  LuaState::Compile(L, *source, name);
  state().CallOrThrow(L, 0, LUA_MULTRET, handler);
  return GetVarObjects(L, handler + 1);
}

Shared<LuaFunction> LuaScriptMgr::GetLuaFunction(const std::string& name) {
  if (const auto cached = dict.find(name); cached != dict.end()) {
    // Each lookup counts as a user: the first handle starts at 1, a second lookup makes it 2, and
    // two releases are then needed.
    cached->second->AddRef();
    return cached->second;
  }
  lua_State* L = state().L();
  const StackGuard stack(L);
  if (!PushLuaFunction(L, name)) {
    if (reported_missing_.insert(name).second) Log::Error("Lua function {} not exists", name);
    return nullptr;
  }
  const Shared<LuaFunction> function = Make<LuaFunction>(L, -1);
  function->name = name;
  return dict[name] = function;
}

std::optional<Values> LuaScriptMgr::CallLuaFunction(const std::string& name,
                                                    std::span<const Value> args) {
  if (const auto cached = dict.find(name); cached != dict.end()) return cached->second->Call(args);
  lua_State* L = state().L();
  if (!PushLuaFunction(L, name)) return std::nullopt;
  const Shared<LuaFunction> function = Make<LuaFunction>(L, -1);
  lua_pop(L, 1);
  return function->Call(args);
}

std::string LuaScriptMgr::TraceBack() {
  // The report of a traceback that fails would ask for another.
  if (tracing_ || !lua) return {};
  const ScopedValue guard(tracing_, true);
  const Values results = CallLuaFunction("debug.traceback").value_or(Values());
  return !results.empty() && results[0].kind() == ValueKind::kText ? results[0].text() : "";
}

bool LuaScriptMgr::PushLuaFunction(lua_State* L, const std::string& path) {
  // "debug.traceback" splits at 5: the table "debug" is pushed, then replaced by its entry
  // "traceback". A name with no point, or only a leading one, is read whole as a global, honouring
  // metatables.
  const size_t point = path.rfind('.');
  if (point == path.npos || point == 0) {
    LuaState::From(L).PushField(L, LUA_GLOBALSINDEX, path.c_str());
  } else {
    if (!PushLuaTable(L, path.substr(0, point))) return false;
    StepInto(L, path.substr(point + 1));
  }
  if (lua_isfunction(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

bool LuaScriptMgr::PushLuaTable(lua_State* L, const std::string& path) {
  // One slot holds the whole walk, first the globals and then each table in turn, so a single pop
  // undoes it.
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  for (const std::string_view part : Split(path, '.')) {
    StepInto(L, part);
    if (lua_istable(L, -1)) continue;
    lua_pop(L, 1);
    // For "a.b.c" a missing first table is logged as "a", a later one as the whole path.
    Log::Error("Push lua table {} failed", part.data() == path.data() ? part : path);
    return false;
  }
  return true;
}

void LuaScriptMgr::ReleaseFromOtherThread(LuaRef reference) {
  // The ring takes one producer at a time; the main thread never waits for this lock.
  static std::mutex producers;
  const std::lock_guard lock(producers);
  // A full queue is emptied by Update alone, so the main thread must not call this: it would wait
  // for itself.
  refGCList.Enqueue(reference);
}

void LuaScriptMgr::Declare(Class<LuaScriptMgr>& c) {
  c.Name("LuaScriptMgr").Base<HostObject>().MembersWithoutClassTable();
  c.Field<&LuaScriptMgr::lua_start_time>("lua_start_time", kScripted);
}

}  // namespace Tessark

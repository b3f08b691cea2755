#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "core/containers/lock_free_queue.h"
#include "core/lua/lua_function.h"
#include "core/lua/lua_state.h"

namespace Tessark {

/// A registry reference on its way back to the main thread.
struct LuaRef {
  /// The id of the state; its address may have passed to a newer one.
  uint64_t L = 0;
  int reference = 0;
};

/// The script host: one Lua state for one run of the updater or the game.
class LuaScriptMgr : public HostObject {
 public:
  /// The host built last, until it is destroyed.
  static inline LuaScriptMgr* Instance = nullptr;

  /// Null after `Destroy`.
  std::shared_ptr<LuaState> lua;

  /// The stamp of the game's start; 0 in an updater.
  double lua_start_time = 0;

  /// A host with its modules and classes, on which no script has run.
  static Shared<LuaScriptMgr> Build() { return Make<LuaScriptMgr>(); }

  LuaScriptMgr();
  ~LuaScriptMgr() override;

  /// Both throw when the entry script or its "Main" fails or is missing.
  void Start();
  void StartUpdater(bool is_backup);

  /// Throws after a script error; the other forwarders only report it.
  void Update();
  void LateUpate();
  void FixedUpdate();
  void OnGUI();
  void OnPause(bool is_pause);

  /// Calls the scripts' "Destroy" and closes the state.
  void Destroy();

  /// Runs a script file, once per host. None when it has run before or is missing.
  std::optional<Values> DoFile(const std::string& name);

  /// The function with this global or dotted name, cached; logs an error when there is none.
  Shared<LuaFunction> GetLuaFunction(const std::string& name);

  /// None, silently, when there is no such function.
  std::optional<Values> CallLuaFunction(const std::string& name, std::span<const Value> args = {});

  void RemoveLuaRes(const std::string& name) { dict.erase(name); }
  std::optional<std::string> Loader(const std::string& name);
  std::string TraceBack();

  static LuaScriptMgr* GetMgrFromLuaState(lua_State*) { return Instance; }

  /// On failure these leave the stack as it was.
  static bool PushLuaFunction(lua_State* L, const std::string& path);
  static bool PushLuaTable(lua_State* L, const std::string& path);

  /// Queues a reference for the next frame update; waits while the queue is full.
  static void ReleaseFromOtherThread(LuaRef reference);

  static void Declare(Class<LuaScriptMgr>& c);

 private:
  LuaState& state() const;
  void CacheValueFunctions(std::initializer_list<ValueLibrary::Function> functions);
  /// None has every protected call read the global "traceback" afresh.
  void CacheTraceback(const Shared<LuaFunction>& handler);
  static void CallMain(const Shared<LuaFunction>& main, std::span<const Value> args);
  void Close();
  static void SafeRelease(Shared<LuaFunction>& handle);

  static inline LockFreeQueue<LuaRef> refGCList{1024};

  std::set<std::string> fileList;
  std::map<std::string, Shared<LuaFunction>> dict;
  Shared<LuaFunction> updateFunc;
  Shared<LuaFunction> lateUpdateFunc;
  Shared<LuaFunction> fixedUpdateFunc;
  Shared<LuaFunction> levelLoaded;
  Shared<LuaFunction> onGUIFunc;
  Shared<LuaFunction> onPauseFunc;

  std::set<std::string> reported_missing_;
  bool tracing_ = false;
};

}  // namespace Tessark

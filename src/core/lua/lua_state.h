#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/lua/object_table.h"
#include "core/lua/value_library.h"

struct lua_State;

namespace Tessark {

/// An error raised by a script, or by Lua on its behalf.
class LuaScriptError : public Error {
 public:
  using Error::Error;
  const char* Kind() const override { return "LuaScriptError"; }
};

/// One Lua state with what the binding keeps for it. The object outlives the state for as long as
/// a handle holds it, so a handle can always ask whether its own state is still open.
class LuaState : public std::enable_shared_from_this<LuaState> {
 public:
  /// The bytes of the script with this name, if there is one.
  using Loader = std::function<std::optional<std::string>(const std::string& name)>;

  ObjectTable objects;
  ValueLibrary values;
  Loader loader;

  /// Registry references to the class metatables, by `Type::id`; 0 where there is none.
  std::vector<int> metatables;

  /// A registry reference to the message handler; while 0, the global "traceback" is read.
  int traceback = 0;

  /// Whether chunks may be compiled bytecode. The runtime does not verify bytecode, so a damaged
  /// or hostile chunk could corrupt memory; only an app that ships bytecode turns this on.
  bool bytecode = false;

  /// A state with the standard libraries and the host's ways of loading scripts.
  static std::shared_ptr<LuaState> Open(Loader loader, bool bytecode = false);

  /// The state that a thread or coroutine belongs to.
  static LuaState& From(lua_State* L) { return only_ ? *only_ : Search(L); }

  /// Null once that state is closed. Ids are never used again, unlike addresses.
  static LuaState* Find(uint64_t id);

  LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;
  ~LuaState();

  /// The main thread.
  lua_State* L() const { return L_; }
  uint64_t id() const { return id_; }
  bool IsOpen() const { return open_; }

  /// No handle calls the state after this. While a call into it is running, Lua is freed later.
  void Close();

  /// The one way into script code: `lua_pcall`, with a limit on how deeply it can nest. After a
  /// failure the error value stands in place of the function and its arguments. In line, in
  /// protected_call.h.
  inline bool PCall(lua_State* L, int arguments, int results, int handler);

  /// Pushes the message handler of every protected call. In line, in protected_call.h.
  inline void PushMessageHandler(lua_State* L);

  /// Resumes the coroutine `co` with the top `arguments` values of L, as `coroutine.resume` does,
  /// within the limit that `PCall` keeps: each resume nests on the C stack. Gives how many values
  /// the coroutine yielded or returned, now on L; or -1 with the error value on L.
  int Resume(lua_State* L, lua_State* co, int arguments);

  /// Throws a `LuaScriptError` for a failure.
  void CallOrThrow(lua_State* L, int arguments, int results, int handler = 0);

  /// Pushes `table[key]`, honouring metatables. A metamethod that fails counts as nil.
  void PushField(lua_State* L, int table, const char* key);

  /// Pushes the chunk, or throws the compiler's message. Bytecode is refused unless the state
  /// allows it.
  static void Compile(lua_State* L, std::string_view source, const std::string& name);

  /// Pops an error value and gives its text.
  static std::string PopErrorText(lua_State* L);

 private:
  /// Keeps a chain of script and host calls, and of coroutines resumed, well within the main
  /// thread's stack.
  static constexpr int kMaxRunningCalls = 160;

  static LuaState& Search(lua_State* L);
  [[gnu::noinline]] static bool RefuseCall(lua_State* L, int arguments);
  static void NoteLiveStates();
  void Free();

  /// Set while there is just one state, which is nearly always.
  static inline LuaState* only_ = nullptr;

  lua_State* L_;
  const void* registry_;
  uint64_t id_;
  int running_calls_ = 0;
  int field_reader_ = 0;
  bool open_ = true;
};

/// Restores the height of a Lua stack at the end of the scope.
class [[nodiscard]] StackGuard {
 public:
  explicit StackGuard(lua_State* L);
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;
  ~StackGuard();

  int top() const { return top_; }

 private:
  lua_State* L_;
  int top_;
};

}  // namespace Tessark

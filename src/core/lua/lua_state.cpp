/*
 * Opens, finds and closes Lua states, and keeps script calls and coroutine resumes within one
 * nesting limit. Each state is listed from its construction until Free, so that From can find it
 * from any coroutine and Find by its id. Close ends its use at once, but leaves Free to the main
 * thread's queue while a call is running. Failures come out as a LuaScriptError or as an error
 * value on the stack.
 */
#include "core/lua/lua_state.h"

#include <algorithm>
#include <lua.hpp>

#include "core/lua/protected_call.h"
#include "core/lua/script_environment.h"
#include "platform/base/main_thread.h"

namespace Tessark {
namespace {

// Kept out of line, like the refusal of a call, since every vector that crosses makes a call.
[[noreturn, gnu::noinline]] void ThrowScriptError(lua_State* L) {
  throw LuaScriptError("{}", LuaState::PopErrorText(L));
}

/// Every state that Lua has not freed yet.
std::vector<LuaState*>& LiveStates() {
  static std::vector<LuaState*> states;
  return states;
}

int Panic(lua_State* L) {
  // Lua ends the process if a panic handler returns, so this one throws instead.
  throw LuaScriptError("unprotected error in call to Lua API ({})", LuaState::PopErrorText(L));
}

/// Why `co` cannot be resumed from L, or null when it can: it has yielded, or not started yet.
const char* UnresumableReason(lua_State* L, lua_State* co) {
  if (co == L) return "cannot resume running coroutine";
  if (lua_status(co) == LUA_YIELD) return nullptr;
  // A finished coroutine has status 0 and an empty stack, while a new one still has its function
  // there.
  if (lua_status(co) != 0 || lua_gettop(co) == 0) return "cannot resume dead coroutine";
  // One with a frame is running, and waits for a coroutine that it has resumed.
  lua_Debug frame;
  return lua_getstack(co, 0, &frame) ? "cannot resume running coroutine" : nullptr;
}

int ReadField(lua_State* L) {
  lua_settop(L, 2);
  lua_gettable(L, 1);
  return 1;
}

}  // namespace

LuaState::LuaState() : L_(luaL_newstate()) {
  // Ids start at 1, so the 0 of an empty LuaRef matches no state.
  static uint64_t last_id = 0;
  if (!L_) throw Error("there is no memory for a Lua state");
  id_ = ++last_id;
  // All coroutines of a state share its registry, so this address identifies the state from any of
  // them.
  registry_ = lua_topointer(L_, LUA_REGISTRYINDEX);
  LiveStates().push_back(this);
  NoteLiveStates();
  lua_atpanic(L_, Panic);
  lua_pushcfunction(L_, ReadField);
  field_reader_ = luaL_ref(L_, LUA_REGISTRYINDEX);
}

LuaState::~LuaState() { Free(); }

std::shared_ptr<LuaState> LuaState::Open(Loader loader, bool bytecode) {
  auto state = std::make_shared<LuaState>();
  state->loader = std::move(loader);
  state->bytecode = bytecode;
  OpenScriptEnvironment(*state);
  return state;
}

LuaState& LuaState::Search(lua_State* L) {
  return **std::ranges::find(LiveStates(), lua_topointer(L, LUA_REGISTRYINDEX),
                             &LuaState::registry_);
}

void LuaState::NoteLiveStates() {
  only_ = LiveStates().size() == 1 ? LiveStates().front() : nullptr;
}

LuaState* LuaState::Find(uint64_t id) {
  const auto found = std::ranges::find(LiveStates(), id, &LuaState::id_);
  // A closed state stays listed until Lua is freed, so open_ is checked too.
  return found != LiveStates().end() && (*found)->open_ ? *found : nullptr;
}

void LuaState::Close() {
  open_ = false;
  // The old loader may be bound to a host that is about to go.
  loader = [](const std::string&) { return std::nullopt; };
  if (running_calls_ == 0) return Free();
  // Freeing now would take the stack from under the running calls. The lambda keeps the object
  // until then.
  MainThread::Post([state = shared_from_this()] { state->Free(); });
}

void LuaState::Free() {
  open_ = false;
  if (!L_) return;
  // Finalizers run inside lua_close, and one that calls From needs the state still listed, so the
  // list and the objects are cleared only afterwards.
  lua_close(std::exchange(L_, nullptr));
  std::erase(LiveStates(), this);
  NoteLiveStates();
  objects.Clear();
}

bool LuaState::RefuseCall(lua_State* L, int arguments) {
  // The function goes along with its arguments: for 2 arguments, 3 values are popped and 1 is
  // pushed, as lua_pcall leaves the stack on failure.
  lua_pop(L, arguments + 1);
  lua_pushliteral(L, "C stack overflow");
  return false;
}

int LuaState::Resume(lua_State* L, lua_State* co, int arguments) {
  const char* refusal = UnresumableReason(L, co);
  if (!refusal && running_calls_ >= kMaxRunningCalls) refusal = "C stack overflow";
  if (refusal) {
    lua_pop(L, arguments);
    lua_pushstring(L, refusal);
    return -1;
  }
  if (!lua_checkstack(co, arguments)) luaL_error(L, "too many arguments to resume");
  lua_xmove(L, co, arguments);
  const ScopedValue running(running_calls_, running_calls_ + 1);
  const int status = lua_resume(co, arguments);
  if (status != 0 && status != LUA_YIELD) {
    lua_xmove(co, L, 1);
    return -1;
  }
  // After a yield or a return, the coroutine's stack holds just the values handed over.
  const int results = lua_gettop(co);
  if (!lua_checkstack(L, results + 1)) luaL_error(L, "too many results to resume");
  lua_xmove(co, L, results);
  return results;
}

void LuaState::CallOrThrow(lua_State* L, int arguments, int results, int handler) {
  if (!PCall(L, arguments, results, handler)) ThrowScriptError(L);
}

void LuaState::PushField(lua_State* L, int table, const char* key) {
  lua_pushvalue(L, table);
  lua_pushstring(L, key);
  lua_rawget(L, -2);
  if (lua_isnil(L, -1) && lua_getmetatable(L, -2)) {
    // Drops the metatable and the nil, leaving the table. The second read goes through ReadField
    // in a protected call, since a metamethod may fail.
    lua_pop(L, 2);
    lua_rawgeti(L, LUA_REGISTRYINDEX, field_reader_);
    lua_pushvalue(L, -2);
    lua_pushstring(L, key);
    if (!PCall(L, 2, 1, 0)) {
      lua_pop(L, 1);
      lua_pushnil(L);
    }
  }
  lua_remove(L, -2);
}

void LuaState::Compile(lua_State* L, std::string_view source, const std::string& name) {
  // Lua itself tells bytecode by this first byte.
  if (source.starts_with(LUA_SIGNATURE[0]) && !From(L).bytecode) {
    throw LuaScriptError("{} is compiled bytecode, and this app loads scripts only as text", name);
  }
  // The "@" has Lua report places as "name:line".
  if (luaL_loadbuffer(L, source.data(), source.size(), ("@" + name).c_str()) != 0) {
    throw LuaScriptError("{}", PopErrorText(L));
  }
}

std::string LuaState::PopErrorText(lua_State* L) {
  size_t size = 0;
  const char* text = lua_tolstring(L, -1, &size);
  // Copied before the pop, after which Lua may collect the string. An error value such as a table
  // or nil has no text.
  std::string error = text ? std::string(text, size) : "Unknown Lua Error";
  lua_pop(L, 1);
  return error;
}

StackGuard::StackGuard(lua_State* L) : L_(L), top_(lua_gettop(L)) {}

StackGuard::~StackGuard() { lua_settop(L_, top_); }

}  // namespace Tessark

/*
 * Holds a Lua value for the host through a reference in the registry, which keeps the value from
 * being collected. A named handle is counted and leaves the script manager's cache at its last
 * Release; an unnamed one is let go at once.
 */
#include "core/lua/lua_base.h"

#include <lua.hpp>

#include "core/lua/lua_script_mgr.h"
#include "core/lua/lua_state.h"
#include "platform/base/main_thread.h"

namespace Tessark {

LuaBase::LuaBase(lua_State* L, int position)
    : state_(LuaState::From(L).shared_from_this()), address_(lua_topointer(L, position)) {
  // `luaL_ref` pops what it stores, so a copy is pushed to leave the caller's stack unchanged.
  lua_pushvalue(L, position);
  reference_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

LuaBase::~LuaBase() {
  if (MainThread::IsCurrent()) {
    Dispose();
  } else if (reference_ != 0) {
    // A Lua state must not be used from two threads at once, so the reference is only handed over
    // here.
    LuaScriptMgr::ReleaseFromOtherThread({state_->id(), reference_});
  }
}

void LuaBase::push(lua_State* L) const {
  // A reference number means something only in the registry of its own state.
  if (IsUsable() && &LuaState::From(L) == state_.get()) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, reference_);
  } else {
    lua_pushnil(L);
  }
}

void LuaBase::Release() {
  if (!name.empty() && --count_ > 0) return;
  const bool was_cached = !name.empty() && IsUsable();
  Dispose();
  LuaScriptMgr* host = LuaScriptMgr::Instance;
  // This may drop the last owner of the handle, and its name with it.
  if (was_cached && host && host->lua == state_) host->RemoveLuaRes(std::string(name));
}

void LuaBase::Dispose() {
  if (IsUsable()) luaL_unref(L(), LUA_REGISTRYINDEX, reference_);
  // Zero marks the handle as released, so the destructor has nothing left to hand over.
  reference_ = 0;
}

bool LuaBase::Equals(const HostObject& other) const {
  const auto* handle = As<LuaBase>(&other);
  return handle && handle->state_ == state_ && handle->address_ == address_;
}

}  // namespace Tessark

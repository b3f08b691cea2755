#pragma once

#include <memory>
#include <string>

#include "core/lua/lua_state.h"

namespace Tessark {

/// Keeps one function or table of one state. Dropping the handle releases it, from any thread.
class LuaBase : public HostObject {
 public:
  /// Set while the script host caches the handle under this name.
  std::string name;

  /// Refers to the value at `position`. `L` may be a coroutine; the handle belongs to its state.
  LuaBase(lua_State* L, int position);
  ~LuaBase() override;

  /// False once the handle is disposed or its state closed. Such a handle is never called.
  bool IsUsable() const { return reference_ != 0 && state_->IsOpen(); }

  /// The main thread of the handle's state.
  lua_State* L() const { return state_->L(); }

  /// Pushes the value, or nil when the handle is not usable or `L` is of another state.
  void push(lua_State* L) const;

  void AddRef() { ++count_; }

  /// Disposes of the handle, or of a cached one when its last user releases it.
  void Release();
  void Dispose();

  /// Whether both refer to the same Lua value.
  bool Equals(const HostObject& other) const override;

 protected:
  const std::shared_ptr<LuaState>& state() const { return state_; }

  /// Pushes the value onto the main thread of its own state; the handle must be usable. In line,
  /// in protected_call.h.
  inline void PushOwn() const;

 private:
  std::shared_ptr<LuaState> state_;
  const void* address_;
  int reference_;
  int count_ = 1;
};

/// Whether a callback is set and can still be called.
template <std::derived_from<LuaBase> T>
bool IsUsable(const Shared<T>& handle) {
  return handle && handle->IsUsable();
}

}  // namespace Tessark

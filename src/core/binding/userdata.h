#pragma once

#include <lua.hpp>

#include "core/lua/lua_state.h"

namespace Tessark {

/// A host object as Lua holds it. It carries no pointer, only a key that is checked at every use,
/// so even a forged or outdated one can do no harm.
struct Userdata {
  /// A scene object or a component, by its own handle.
  static constexpr uint64_t kInScene = 0x5465'7373'6172'6b01;
  /// A shared object, by its key in the state's object table.
  static constexpr uint64_t kShared = 0x5465'7373'6172'6b02;

  uint64_t tag;
  Handle key;

  /// Null for any other value, the userdata of other libraries included.
  static const Userdata* At(lua_State* L, int position) {
    const auto* data = static_cast<const Userdata*>(lua_touserdata(L, position));
    if (!data || lua_objlen(L, position) != sizeof(Userdata)) return nullptr;
    return data->tag == kInScene || data->tag == kShared ? data : nullptr;
  }
};

/// The live object at `position`, or null. Hold it as a `Value` before any script runs.
inline HostObject* PeekObject(lua_State* L, int position) {
  const Userdata* data = Userdata::At(L, position);
  if (!data) return nullptr;
  if (data->tag == Userdata::kInScene) return HandleTable::Resolve(data->key);
  const Shared<HostObject>* held = LuaState::From(L).objects.Find(data->key);
  return held && held->get()->IsAlive() ? held->get() : nullptr;
}

/// Whether an object is one that a member of `type` may take or run on: there, and of that class.
inline bool Fits(const HostObject* object, const Type& type) {
  return object && object->GetType().IsA(type);
}

/// Whether an object must be held while a script may run: a script could release a shared object,
/// while a scene object or a component keeps its memory until the frame ends.
inline bool NeedsHolding(const HostObject& object) { return !object.HasHandle(); }

namespace Detail {

template <class Body>
[[gnu::noinline]] int RunHolding(HostObject& object, Body& body) {
  const Shared<HostObject> keep = Share(object);
  return body();
}

}  // namespace Detail

/// Runs `body` with `object`, which may be null, held for the whole run where it needs holding.
/// The holding is out of line, so that the calls on scene objects and components do without it.
template <class Body>
int WhileHeld(HostObject* object, Body body) {
  if (object && NeedsHolding(*object)) return Detail::RunHolding(*object, body);
  return body();
}

/// The object at `position`, or none.
inline Value GetLuaObject(lua_State* L, int position) {
  const Userdata* data = Userdata::At(L, position);
  if (!data) return {};
  if (data->tag == Userdata::kInScene) return Value(data->key);
  const Shared<HostObject>* held = LuaState::From(L).objects.Find(data->key);
  return held ? Value(*held) : Value();
}

}  // namespace Tessark

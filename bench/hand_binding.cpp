#include "hand_binding.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <lua.hpp>
#include <new>
#include <string_view>
#include <vector>

namespace Bench {
namespace {

/// What a gadget's userdata holds: a slot and its generation, so that one outliving its gadget
/// finds nothing instead of another gadget.
struct Key {
  uint32_t slot = 0;
  uint32_t generation = 0;
};

/// A gadget's userdata: its size and tag tell it from other userdata without a look at its
/// metatable, which would cost more than the rest of a call.
struct Userdata {
  static constexpr uint64_t kTag = 0x4761'6467'6574'7301;

  uint64_t tag;
  Key key;
};

struct Gadget {
  bool active = false;
  int width = 0;
  float position[3] = {};
  Key child;
};

/// Owns the gadgets of one state.
class Gadgets {
 public:
  Key Add() {
    if (free_.empty()) {
      free_.push_back(static_cast<uint32_t>(slots_.size()));
      slots_.emplace_back();
    }
    const uint32_t index = free_.back();
    free_.pop_back();
    Slot& slot = slots_[index];
    slot.gadget = Gadget();
    slot.live = true;
    return {index, slot.generation};
  }

  /// Null once the gadget has ended. Valid until the next `Add`.
  Gadget* Find(Key key) {
    if (key.slot >= slots_.size()) return nullptr;
    Slot& slot = slots_[key.slot];
    return slot.live && slot.generation == key.generation ? &slot.gadget : nullptr;
  }

  void Remove(Key key) {
    if (!Find(key)) return;
    Slot& slot = slots_[key.slot];
    slot.live = false;
    ++slot.generation;
    free_.push_back(key.slot);
  }

 private:
  struct Slot {
    Gadget gadget;
    uint32_t generation = 1;
    bool live = false;
  };

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

// The upvalues of every entry.
constexpr int kMetatable = lua_upvalueindex(1);  // of gadgets
constexpr int kGadgets = lua_upvalueindex(2);

[[noreturn]] void Raise(lua_State* L, const char* text) {
  luaL_error(L, "%s", text);
  std::abort();
}

Gadgets& Pool(lua_State* L) { return *static_cast<Gadgets*>(lua_touserdata(L, kGadgets)); }

/// The key at `position` if that is a gadget's userdata; null for any other value.
const Key* KeyAt(lua_State* L, int position) {
  const auto* data = static_cast<const Userdata*>(lua_touserdata(L, position));
  // A light userdata has no length.
  if (!data || lua_objlen(L, position) != sizeof(Userdata)) return nullptr;
  return data->tag == Userdata::kTag ? &data->key : nullptr;
}

/// The gadget that a member is called on. Valid until a script runs.
Gadget& Self(lua_State* L) {
  const Key* key = KeyAt(L, 1);
  if (!key) {
    luaL_typerror(L, 1, "Gadget");
    std::abort();
  }
  Gadget* gadget = Pool(L).Find(*key);
  if (!gadget) Raise(L, "the Gadget has been destroyed");
  return *gadget;
}

void PushGadget(lua_State* L, Key key) {
  *static_cast<Userdata*>(lua_newuserdata(L, sizeof(Userdata))) = {Userdata::kTag, key};
  lua_pushvalue(L, kMetatable);
  lua_setmetatable(L, -2);
}

int SetActive(lua_State* L) {
  if (lua_gettop(L) != 2) Raise(L, "Gadget.SetActive takes one argument");
  Gadget& gadget = Self(L);
  luaL_checktype(L, 2, LUA_TBOOLEAN);
  gadget.active = lua_toboolean(L, 2) != 0;
  return 0;
}

int GetWidth(lua_State* L) {
  lua_pushinteger(L, Self(L).width);
  return 1;
}

int SetWidth(lua_State* L) {
  Gadget& gadget = Self(L);
  const double width = luaL_checknumber(L, 2);
  if (!(width >= INT_MIN && width <= INT_MAX)) return luaL_argerror(L, 2, "out of range");
  gadget.width = static_cast<int>(width);
  return 0;
}

int GetChild(lua_State* L) {
  const Key child = Self(L).child;
  if (Pool(L).Find(child)) {
    PushGadget(L, child);
  } else {
    lua_pushnil(L);
  }
  return 1;
}

/// Gives the numbers, of which the dispatch makes the scripts' vector.
int GetPosition(lua_State* L) {
  const Gadget& gadget = Self(L);
  for (const float axis : gadget.position) lua_pushnumber(L, axis);
  return 3;
}

/// Takes the value and what the dispatch's protected call of the scripts' "Vector3.Get" gave.
int SetPosition(lua_State* L) {
  Gadget& gadget = Self(L);
  if (!lua_toboolean(L, 3)) {
    if (!lua_istable(L, 2)) return luaL_argerror(L, 2, "Vector3 expected");
    return lua_error(L);
  }
  float position[3];
  for (int i = 0; i < 3; ++i) {
    const double axis = lua_tonumber(L, 4 + i);
    if (axis == 0 && !lua_isnumber(L, 4 + i)) return luaL_argerror(L, 2, "Vector3 expected");
    position[i] = static_cast<float>(axis);
  }
  std::memcpy(gadget.position, position, sizeof position);
  return 0;
}

int New(lua_State* L) {
  Gadgets& pool = Pool(L);
  const Key child = pool.Add();
  const Key gadget = pool.Add();
  pool.Find(gadget)->child = child;
  PushGadget(L, gadget);
  return 1;
}

int Destroy(lua_State* L) {
  const Key* key = KeyAt(L, 1);
  if (!key) return luaL_typerror(L, 1, "Gadget");
  Pool(L).Remove(*key);
  return 0;
}

int ReleaseGadgets(lua_State* L) {
  static_cast<Gadgets*>(lua_touserdata(L, 1))->~Gadgets();
  return 0;
}

/// Takes the tables of methods, getters and setters, then those of the vector fields, and the
/// scripts' Vector3; returns "__index" and "__newindex". A vector is made and taken apart here,
/// since entering Lua from C costs more than the rest of the access.
constexpr std::string_view kDispatch = R"lua(
local methods, getters, setters, vector_getters, vector_setters, Vector3 = ...
local error, pcall, tostring = error, pcall, tostring
local new_vector, get_vector = Vector3.New, Vector3.Get

local function index(object, name)
  local method = methods[name]
  if method then return method end
  local get = getters[name]
  if get then return get(object) end
  get = vector_getters[name]
  if get then return (new_vector(get(object))) end
  error("Gadget has no member " .. tostring(name), 2)
end

local function newindex(object, name, value)
  local set = setters[name]
  if set then return set(object, value) end
  set = vector_setters[name]
  if set then return set(object, value, pcall(get_vector, value)) end
  error("Gadget has no field " .. tostring(name), 2)
end

return index, newindex
)lua";

struct Entry {
  const char* name;
  lua_CFunction function;
};

/// Pushes a table of the entries, each with the metatable and the pool as its upvalues.
void PushEntries(lua_State* L, int metatable, int pool, std::initializer_list<Entry> entries) {
  lua_createtable(L, 0, static_cast<int>(entries.size()));
  for (const Entry& entry : entries) {
    lua_pushvalue(L, metatable);
    lua_pushvalue(L, pool);
    lua_pushcclosure(L, entry.function, 2);
    lua_setfield(L, -2, entry.name);
  }
}

void PushPool(lua_State* L) {
  new (lua_newuserdata(L, sizeof(Gadgets))) Gadgets();
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, ReleaseGadgets);
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
}

}  // namespace

int OpenGadgets(lua_State* L) {
  PushPool(L);
  const int pool = lua_gettop(L);
  lua_newtable(L);
  const int metatable = lua_gettop(L);
  if (luaL_loadbuffer(L, kDispatch.data(), kDispatch.size(), "=gadgets") != 0) lua_error(L);
  PushEntries(L, metatable, pool, {{"SetActive", SetActive}});
  PushEntries(L, metatable, pool, {{"width", GetWidth}, {"child", GetChild}});
  PushEntries(L, metatable, pool, {{"width", SetWidth}});
  PushEntries(L, metatable, pool, {{"position", GetPosition}});
  PushEntries(L, metatable, pool, {{"position", SetPosition}});
  lua_getglobal(L, "Vector3");
  if (!lua_istable(L, -1)) Raise(L, "the scripts have no Vector3");
  lua_call(L, 6, 2);
  lua_setfield(L, metatable, "__newindex");
  lua_setfield(L, metatable, "__index");
  PushEntries(L, metatable, pool, {{"New", New}, {"Destroy", Destroy}});
  lua_setglobal(L, "Gadget");
  return 0;
}

}  // namespace Bench

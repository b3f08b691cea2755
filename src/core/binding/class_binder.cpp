#include "core/binding/class_binder.h"

#include <lua.hpp>

#include "core/binding/entries.h"
#include "core/binding/handlers.h"
#include "core/binding/push.h"
#include "core/lua/lua_state.h"
#include "core/lua/protected_call.h"
#include "platform/base/text.h"
#include "platform/reflect/delegate.h"

namespace Tessark {
namespace {

/// Lua compares two objects by "__eq" only when both have the very same function.
constexpr const char* kEqualsKey = "Bridge_Equals";

}  // namespace

ClassBinder::ClassBinder(lua_State* L) : L(L), state_(LuaState::From(L)) {}

void ClassBinder::BindAll() {
  InstallHandlers();
  BindArray();
  for (const Type* type : Types::All()) RegisterLib(*type);
  for (const std::string& name : std::exchange(checkBaseType, {})) {
    Log::Warning("BaseType {} not register to lua", name);
  }
}

void ClassBinder::InstallHandlers() {
  const StackGuard stack(L);
  LuaState::Compile(L, kInheritChunk, "Bridge_Inherit");
  state_.CallOrThrow(L, 0, 1);
  lua_pushvalue(L, LUA_REGISTRYINDEX);
  for (const Handler& handler : {luaIndex, luaNewIndex, luaTableCall, luaEnumIndex}) {
    LuaState::Compile(L, handler.Source(), handler.registry_key);
    lua_pushvalue(L, -3);
    lua_pushvalue(L, -3);
    state_.CallOrThrow(L, 2, 1);
    lua_setfield(L, LUA_REGISTRYINDEX, handler.registry_key);
  }
  lua_pushcfunction(L, Entries::Equals);
  lua_setfield(L, LUA_REGISTRYINDEX, kEqualsKey);
}

void ClassBinder::BindArray() {
  PushMetatable(TypeOf<AnyArray>());
  SetEntry("__index", Entries::ReadArray);
  SetEntry("__newindex", Entries::WriteArray);
  SetEntry("__gc", Entries::ReleaseObject);
  KeepMetatable(TypeOf<AnyArray>());
}

void ClassBinder::RegisterLib(const Type& type) {
  if (type.table == Type::Table::kNone) return;
  const StackGuard stack(L);
  if (type.table == Type::Table::kMembersOnly) return BindMetatable(type);
  CreateTable(type.name);
  if (type.table == Type::Table::kClass) RegisterClass(type);
  if (type.table == Type::Table::kEnum) RegisterEnum(type);
  if (type.table == Type::Table::kStatic) AddMethods(type, false);
}

void ClassBinder::RegisterClass(const Type& type) {
  BindMetatable(type);
  lua_setmetatable(L, -2);
}

/// Leaves the metatable on the stack.
void ClassBinder::BindMetatable(const Type& type) {
  PushMetatable(type);
  if (type.base) {
    if (PushMetatable(*type.base)) checkBaseType.insert(type.base->name);
    lua_setmetatable(L, -2);
  }
  FillMetatable(type, false);
  lua_pushvalue(L, -1);
  KeepMetatable(type);
  checkBaseType.erase(type.name);
}

void ClassBinder::RegisterEnum(const Type& type) {
  SetEntry("IntToEnum", Entries::IntToEnum, &type);
  PushMetatable(type);
  SetFromRegistry("__index", luaEnumIndex.registry_key);
  for (const auto& [name, value] : type.enumMap) {
    SetEntry(name.c_str(), Entries::GetEnumValue, value.object());
  }
  lua_setmetatable(L, -2);
}

int ClassBinder::BindUnlisted(const Type& type) {
  if (type.IsA(TypeOf<Delegate>())) {
    const int shared_by_all = MetatableOf(TypeOf<Delegate>());
    return MetatableOf(type) = shared_by_all;
  }
  if (type.base && MetatableOf(*type.base) == 0) BindUnlisted(*type.base);
  PushMetatable(type);
  if (type.base) {
    PushMetatable(*type.base);
    lua_setmetatable(L, -2);
  }
  // A class that declares what scripts reach of it, and that nothing registered before its
  // first object came, is bound as it would have been; any other is reached by its declaration.
  const bool declared = type.table == Type::Table::kMembersOnly;
  FillMetatable(type, !declared);
  const int reference = KeepMetatable(type);
  // Last, since the line can reach a script that pushes such an object again.
  if (!declared) Log::Error("the type has no binding: {}", type.name);
  return reference;
}

void ClassBinder::CreateTable(const std::string& fullPath) {
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  for (const std::string_view part : Split(fullPath, '.')) {
    lua_pushlstring(L, part.data(), part.size());
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      lua_newtable(L);
      lua_pushlstring(L, part.data(), part.size());
      lua_pushvalue(L, -2);
      lua_rawset(L, -4);
    }
    lua_remove(L, -2);
  }
}

/// Returns whether it had to be created.
bool ClassBinder::PushMetatable(const Type& type) {
  lua_getfield(L, LUA_REGISTRYINDEX, type.name.c_str());
  if (lua_istable(L, -1)) return false;
  lua_pop(L, 1);
  constexpr size_t kStandardEntries = 8;
  lua_createtable(L, 0,
                  static_cast<int>(kStandardEntries + type.fields.size() + type.methods.size()));
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, type.name.c_str());
  return true;
}

void ClassBinder::FillMetatable(const Type& type, bool hidden_members_too) {
  SetFromRegistry("__index", luaIndex.registry_key);
  SetFromRegistry("__newindex", luaNewIndex.registry_key);
  SetFromRegistry("__call", luaTableCall.registry_key);
  SetFromRegistry("__eq", kEqualsKey);
  // What is in the scene has no entry in the object table, and is collected faster without this.
  if (!type.IsA(TypeOf<Component>()) && !type.IsA(TypeOf<SceneObject>())) {
    SetEntry("__gc", Entries::ReleaseObject);
  }
  SetEntry("__tostring", Entries::ToString, &type);
  SetEntry("New", Entries::Construct, &type.constructors);
  SetEntry("GetClassType", Entries::GetClassType, &type);
  AddMethods(type, hidden_members_too);

  for (const Field& field : type.fields) {
    if (!hidden_members_too && !(field.access & kScripted)) continue;
    // The usual layout keeps its getter and setter first, where the handlers look first.
    const bool made_from_numbers = IsMadeFromNumbers(*field.type);
    lua_createtable(L, made_from_numbers ? kUnpack : kSetter, 0);
    PushEntry(Entries::GetField, &field);
    lua_rawseti(L, -2, made_from_numbers ? kMadeGetter : kGetter);
    if (field.set) {
      PushEntry(Entries::SetField, &field);
      lua_rawseti(L, -2, made_from_numbers ? kMadeSetter : kSetter);
    }
    if (made_from_numbers) {
      const std::string unpack = std::string(KindName(field.type->kind)) + ".Get";
      lua_pushinteger(L, state_.values.Slot(L, ValueLibrary::Named(unpack)));
      lua_rawseti(L, -2, kUnpack);
    }
    SetRaw(field.name.c_str());
  }
}

void ClassBinder::AddMethods(const Type& type, bool hidden_members_too) {
  for (const Method& method : type.methods) {
    if (!hidden_members_too && !(method.access & kScripted)) continue;
    SetEntry(method.name.c_str(), Entries::CallMethod, &method);
  }
}

/// Pops the metatable and makes it the one that objects of the class get.
int ClassBinder::KeepMetatable(const Type& type) {
  const int reference = luaL_ref(L, LUA_REGISTRYINDEX);
  return MetatableOf(type) = reference;
}

int& ClassBinder::MetatableOf(const Type& type) {
  if (type.id >= state_.metatables.size()) state_.metatables.resize(type.id + 1);
  return state_.metatables[type.id];
}

void ClassBinder::PushEntry(Entry entry, const void* declaration) {
  lua_pushlightuserdata(L, const_cast<void*>(declaration));
  lua_pushcclosure(L, entry, 1);
}

void ClassBinder::SetEntry(const char* name, Entry entry, const void* declaration) {
  PushEntry(entry, declaration);
  SetRaw(name);
}

void ClassBinder::SetFromRegistry(const char* name, const char* registry_key) {
  lua_getfield(L, LUA_REGISTRYINDEX, registry_key);
  SetRaw(name);
}

/// Pops a value into the table below it; raw, since a metatable has its base's handlers.
void ClassBinder::SetRaw(const char* name) {
  lua_pushstring(L, name);
  lua_insert(L, -2);
  lua_rawset(L, -3);
}

}  // namespace Tessark

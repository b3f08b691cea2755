#pragma once

#include <set>
#include <string>

#include "core/engine.h"

struct lua_State;

namespace Tessark {

class LuaState;

/// Builds class tables and metatables in one state from the classes' declarations.
class ClassBinder {
 public:
  explicit ClassBinder(lua_State* L);

  /// Installs the handlers and registers every known class that has a table.
  void BindAll();

  /// Makes the metatable for an object whose class has none yet, and returns its reference. Only
  /// a class that declares no members for scripts logs that it has no binding.
  int BindUnlisted(const Type& type);

 private:
  using Entry = int (*)(lua_State*);

  void InstallHandlers();
  void BindArray();
  void RegisterLib(const Type& type);
  void RegisterClass(const Type& type);
  void BindMetatable(const Type& type);
  void RegisterEnum(const Type& type);
  void CreateTable(const std::string& fullPath);

  bool PushMetatable(const Type& type);
  void FillMetatable(const Type& type, bool hidden_members_too);
  void AddMethods(const Type& type, bool hidden_members_too);
  int KeepMetatable(const Type& type);
  int& MetatableOf(const Type& type);

  void PushEntry(Entry entry, const void* declaration);
  void SetEntry(const char* name, Entry entry, const void* declaration = nullptr);
  void SetFromRegistry(const char* name, const char* registry_key);
  void SetRaw(const char* name);

  lua_State* L;
  LuaState& state_;

  /// The bases whose metatables had to be made before they were registered themselves.
  std::set<std::string> checkBaseType;
};

}  // namespace Tessark

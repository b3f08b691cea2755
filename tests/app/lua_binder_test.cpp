#include "app/lua_binder.h"

#include <set>

#include "core/lua/lua_function.h"
#include "core/lua/lua_string_buffer.h"
#include "core/lua/lua_table.h"
#include "platform/reflect/delegate.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

/// Whether an object of the class reaches the scripts as something that they can use: an object
/// with a metatable of its own, or a value of theirs.
bool HasBinding(const Type& type) {
  return type.table != Type::Table::kNone || !type.script_value_name.empty() ||
         &type == &TypeOf<LuaFunction>() || &type == &TypeOf<LuaTable>() ||
         &type == &TypeOf<LuaStringBuffer>() || type.IsA(TypeOf<AnyArray>()) ||
         type.IsA(TypeOf<Delegate>());
}

/// The classes that a value of `type` may give without a binding.
void AddUnbound(const ValueType* type, std::set<std::string>& unbound) {
  for (; type; type = type->element) {
    if (type->type && (type->form == ValueType::kObject || type->form == ValueType::kDictionary) &&
        !HasBinding(type->type())) {
      unbound.insert(type->type().name);
    }
  }
}

TEST(LuaBinderTest, WhatAScriptedMemberGivesHasABinding) {
  LuaBinder::RegisterClasses();
  std::set<std::string> unbound;
  for (const Type* type : Types::All()) {
    // An object of a class without a binding says so itself, once it reaches the scripts.
    if (!HasBinding(*type)) continue;
    for (const Field& field : type->fields) {
      if (field.access & kScripted) AddUnbound(field.type, unbound);
    }
    for (const Method& method : type->methods) {
      if (!(method.access & kScripted)) continue;
      for (const Overload& overload : method.overloads) AddUnbound(overload.result, unbound);
    }
  }
  EXPECT_THAT(unbound, IsEmpty());
}

}  // namespace
}  // namespace Tessark

#pragma once

#include <functional>
#include <map>

#include "core/lua/lua_function.h"
#include "platform/reflect/delegate.h"

namespace Tessark {

/// Turns script functions into host callbacks. A folder with a kind of callback of its own adds
/// `Wrap` for it to this table.
class DelegateFactory {
 public:
  /// The host callback that calls `func` with the callback's arguments, for a member that takes
  /// one. A script error in the callback is reported once and dropped.
  template <class Kind>
  static Shared<Kind> Wrap(Shared<LuaFunction> func) {
    return Delegate::Of<Kind>([func](std::span<const Value> arguments) { func->Apply(arguments); });
  }

  /// The callback that `dict` makes for this kind; logs an error and gives none without one.
  static Shared<Delegate> CreateDelegate(const Type& type, Shared<LuaFunction> func);

  /// Adds "+" and "-" to the delegates' class.
  static void DeclareOperators(Class<Delegate> c);

  static void Declare(Class<DelegateFactory>& c);

 private:
  /// No kind is listed: scripts wrap their functions by name.
  static inline const std::map<const Type*, Shared<Delegate> (*)(Shared<LuaFunction>)> dict;
};

}  // namespace Tessark

#pragma once

#include <exception>
#include <string>

#include "core/engine.h"

struct lua_State;

namespace Tessark {

/// A wrong argument; the scripts get it in the words of Lua's own argument errors.
class ArgumentError : public Error {
 public:
  const int position;

  ArgumentError(int position, std::string_view expected, std::string_view got)
      : Error("{} expected, got {}", expected, got), position(position) {}

  /// In the words of a failure to take the argument.
  ArgumentError(int position, const std::exception& wrong)
      : Error("{}", wrong.what()), position(position) {}
};

/// Pushes the failure's text, and returns the position of its argument or 0.
int PushFailure(lua_State* L, const std::exception& failure);
int RaiseFailure(lua_State* L, int argument);

/// Wraps every function that Lua calls: the one place where a host failure becomes a Lua error.
template <int (*kFunction)(lua_State*)>
int Boundary(lua_State* L) {
  int argument = 0;
  try {
    return kFunction(L);
  } catch (const std::exception& failure) {
    // Not `...`, which would swallow Lua's own errors as they unwind.
    argument = PushFailure(L, failure);
  }
  return RaiseFailure(L, argument);
}

}  // namespace Tessark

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

/// The member that a function runs, for its argument errors to name whatever name Lua calls the
/// function by: none at all in a tail call or a `pcall`, and "__newindex" for a setter.
struct Member {
  const char* name;
  /// The position of the value that a setter is given, whose error says it is assigned; 0 for
  /// any other function.
  int assigned = 0;
  /// The type of a setter's field.
  const ValueType* type = nullptr;
};

/// What `PushFailure` returns for a number that an integer cannot hold, which the raising places
/// where it knows the type.
constexpr int kNotAnInteger = -1;

/// Pushes the failure's text, and returns the position of its argument, `kNotAnInteger` or 0.
int PushFailure(lua_State* L, const std::exception& failure);
int RaiseFailure(lua_State* L, int argument);
/// Out of line, as the rest of the failure's way: the entries of the simplest members are as fast
/// as a call made by hand only while they stay small.
int RaiseFailure(lua_State* L, int argument, Member (*member)(lua_State*));

/// Wraps every function that Lua calls: the one place where a host failure becomes a Lua error.
/// Its argument errors name `kMember`'s member where that is given, else the name that Lua knows.
template <int (*kFunction)(lua_State*), Member (*kMember)(lua_State*) = nullptr>
int Boundary(lua_State* L) {
  int argument = 0;
  try {
    return kFunction(L);
  } catch (const std::exception& failure) {
    // Not `...`, which would swallow Lua's own errors as they unwind.
    argument = PushFailure(L, failure);
  }
  if constexpr (kMember != nullptr) return RaiseFailure(L, argument, kMember);
  return RaiseFailure(L, argument);
}

}  // namespace Tessark

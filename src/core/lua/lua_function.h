#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "core/lua/lua_base.h"

namespace Tessark {

using Values = std::vector<Value>;

/// A script function that the host keeps and calls. Every call is protected and reports a script
/// error in the log. The function may drop its own handle; a handle that is not usable does
/// nothing.
class LuaFunction : public LuaBase {
 public:
  using LuaBase::LuaBase;

  /// Begins a call, pushes the arguments, calls and ends. False after a script error, which is
  /// reported once.
  template <class... Args>
  bool Invoke(const Args&... arguments) {
    return Apply(std::array<Value, sizeof...(Args)>{ToValue(arguments)...});
  }
  bool Apply(std::span<const Value> arguments) { return Run(arguments, nullptr); }

  /// Begins a call, pushes the numbers, calls and ends, without making a `Value` of any: the frame
  /// calls that the host makes. A script error is reported once, and then thrown. The caller holds
  /// the handle meanwhile. In line, in protected_call.h.
  inline void InvokeOrThrow(std::initializer_list<double> numbers);

  /// The one-step call with an argument list; see `Call`.
  template <class... Args>
  Values CallWith(const Args&... arguments) {
    return Call(std::array<Value, sizeof...(Args)>{ToValue(arguments)...});
  }

  /// The results, or none after a script error, which is reported once.
  std::optional<Values> Call();
  std::optional<Values> Call(double number);

  /// The results. A script error is reported, then reported again as "PCall Fail", and gives none.
  Values Call(std::span<const Value> args);

  /// The steps of a call, for a caller that pushes onto `L()` itself and holds the handle
  /// meanwhile. `BeginPCall` needs a usable handle; after a failed `PCall` the call has ended.
  /// Those marked inline are in protected_call.h.
  inline int BeginPCall();
  bool PCall(int oldTop, int count);
  void PCallThrowError(int oldTop, int count);
  Values PopValues(int oldTop);
  inline void EndPCall(int oldTop);

  static void Declare(Class<LuaFunction>& c);

 private:
  bool Run(std::span<const Value> arguments, Values* results);

  // Out of line, so that the calls that the host makes every frame stay short.
  [[noreturn, gnu::noinline]] static void ThrowClosed();
  [[noreturn, gnu::noinline]] void ThrowReported(int oldTop);
};

}  // namespace Tessark

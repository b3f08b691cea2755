#pragma once

#include <array>
#include <string_view>

#include "core/engine.h"

struct lua_State;

namespace Tessark {

/// The scripts' own functions that make and read vectors, colours and the like, each kept in a
/// registry slot of its own. One that the start has not cached is looked up when it is first
/// needed.
class ValueLibrary {
 public:
  enum Function {
    unpackVec3,
    unpackVec2,
    unpackVec4,
    unpackQuat,
    unpackColor,
    unpackRay,
    unpackBounds,
    packVec3,
    packVec2,
    packVec4,
    packQuat,
    packRaycastHit,
    packColor,
    packRay,
    packTouch,
    packBounds,
    kFunctionCount,
  };

  /// "Vector3.Get" and so on.
  static std::string_view NameOf(Function function);
  static Function Named(std::string_view name);

  /// Pops a function and keeps it.
  void Cache(lua_State* L, Function function);

  /// Throws when the scripts have no such function.
  void Push(lua_State* L, Function function);

  /// The registry slot of a function, which holds false until the function is known. The handlers
  /// read it from Lua.
  int Slot(lua_State* L, Function function);

 private:
  [[gnu::noinline]] void Find(lua_State* L, Function function);

  std::array<int, kFunctionCount> slots_{};
  std::array<bool, kFunctionCount> known_{};
};

}  // namespace Tessark

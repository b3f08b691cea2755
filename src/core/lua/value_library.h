#pragma once

#include <array>
#include <string_view>

#include "core/engine.h"

struct lua_State;

namespace Tessark {

/// The scripts' own functions that make and read vectors, colours and the like, kept by registry
/// reference. One that the start has not cached is looked up when it is first needed.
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

 private:
  [[gnu::noinline]] void Find(lua_State* L, Function function);

  std::array<int, kFunctionCount> references_{};
};

}  // namespace Tessark

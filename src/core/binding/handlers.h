#pragma once

#include <string_view>

namespace Tessark {

/// A metamethod that makes host classes look like Lua classes. They are written in Lua so that the
/// compiler can fold the lookups into the script, and most end in a tail call of the accessor.
///
/// A class metatable holds a method as a function and a field as {getter, setter}; its own
/// metatable is that of its base class. An inherited entry is copied down at its first use.
///
/// A field whose values the scripts' library makes from numbers (`IsMadeFromNumbers`) is held as
/// {nil, nil, getter, setter, the registry slot of the library's "Get" for its kind}. Its getter
/// gives the library's "New" and the numbers, which the index handler passes on; the new-index
/// handler hands the value to "Get" in a protected call and gives the setter the results after the
/// value. Calling those functions from Lua spares the accessors a call back into Lua.
struct Handler {
  const char* registry_key;
  std::string_view chunk;
};

/// The chunk that returns the lookup up the class chain; each handler's chunk is called with that.
extern const std::string_view kInheritChunk;

extern const Handler luaIndex;
extern const Handler luaNewIndex;
extern const Handler luaTableCall;
extern const Handler luaEnumIndex;

}  // namespace Tessark

#pragma once

#include <string>
#include <string_view>

namespace Tessark {

/// A metamethod that makes host classes look like Lua classes. They are written in Lua so that the
/// compiler can fold the lookups into the script, and most end in a tail call of the accessor.
///
/// A class metatable holds a method as a function and a field as {getter, setter}; its own
/// metatable is that of its base class. An inherited entry is copied down at its first use.
///
/// A field whose values the scripts' library makes from numbers (`IsMadeFromNumbers`) leaves the
/// first two slots empty and uses the next three (`FieldSlot`). Its getter gives the library's
/// "New" and the numbers, which the index handler passes on; the new-index handler hands the value
/// to "Get" in a protected call and gives the setter the results after the value. Calling those
/// functions from Lua spares the accessors a call back into Lua.
struct Handler {
  const char* registry_key;
  std::string_view chunk;

  /// The chunk, with the names of the `FieldSlot`s that it uses defined on its first line.
  std::string Source() const;
};

/// The slots of a field's entry, which the handlers' Lua text names GETTER, SETTER, MADE_GETTER,
/// MADE_SETTER and UNPACK. UNPACK holds the registry slot of the scripts' "Get" for the field's
/// kind.
enum FieldSlot : int { kGetter = 1, kSetter, kMadeGetter, kMadeSetter, kUnpack };

/// The chunk that returns the lookup up the class chain; each handler's chunk is called with that.
extern const std::string_view kInheritChunk;

extern const Handler luaIndex;
extern const Handler luaNewIndex;
extern const Handler luaTableCall;
extern const Handler luaEnumIndex;

}  // namespace Tessark

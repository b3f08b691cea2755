#pragma once

#include <string_view>

#include "core/engine.h"

namespace Tessark {

/// Bytes that cross to and from the scripts unchanged, as a Lua string.
class LuaStringBuffer : public HostObject {
 public:
  Bytes buffer;

  /// Copies the bytes.
  explicit LuaStringBuffer(std::string_view bytes) : buffer(ToBytes(bytes)) {}

  /// Shares the array.
  explicit LuaStringBuffer(const Bytes& bytes) : buffer(bytes) {}

  static void Declare(Class<LuaStringBuffer>& c) { c.Name("LuaStringBuffer").WithoutClassTable(); }
};

}  // namespace Tessark

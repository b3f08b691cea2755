#pragma once

#include <cstdint>

#include "core/lua/lua_string_buffer.h"

namespace Tessark {

/// One network message.
struct MsgPacket {
  uint16_t id = 0;
  int32_t seq = 0;
  uint16_t errno_ = 0;
  Shared<LuaStringBuffer> data;
};

}  // namespace Tessark

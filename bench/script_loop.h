#pragma once

#include <string>

#include "comparison.h"

struct lua_State;

namespace Bench {

/// Times `body` in a Lua loop on the real host, after `setup` has run in the same chunk. `open`,
/// when given, is called on the state first, as a native module's opener would be.
Loop ScriptLoop(std::string setup, std::string body, int (*open)(lua_State*) = nullptr);

}  // namespace Bench

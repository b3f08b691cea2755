#pragma once

#include <string>

#include "comparison.h"

namespace Bench {

/// Times `body` in a Lua loop on the real host, after `setup` has run in the same chunk.
Loop ScriptLoop(std::string setup, std::string body);

}  // namespace Bench

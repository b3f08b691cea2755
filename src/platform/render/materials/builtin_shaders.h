#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The text of the engine's own shader of this name; empty when there is none.
std::string BuiltinShaderText(std::string_view name);

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What may stand at the start of a UTF-8 file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The pieces of `text` between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Lowers the ASCII letters.
std::string ToLower(std::string_view text);

}  // namespace Engine

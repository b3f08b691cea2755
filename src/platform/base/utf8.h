#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character of a text that is not empty. A byte that starts no valid character
/// is taken alone, as the replacement character.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);

/// What is not a character, such as half a surrogate pair, becomes the replacement character.
std::string EncodeUtf8(std::u32string_view text);

/// Lengths in UTF-16 units.
inline int Utf16Length(char32_t character) { return character > 0xFFFF ? 2 : 1; }
int Utf16Length(std::string_view text);

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/declarations.h"

namespace Engine {

/// Ways to store a text as bytes. In memory every text is UTF-8.
enum class TextEncoding { kUtf8, kAscii, kUtf16, kUtf16BigEndian, kUtf32, kUtf32BigEndian };
void Declare(Enum<TextEncoding>& e);

/// What is malformed becomes U+FFFD, and what ASCII lacks becomes "?".
std::string EncodeText(std::string_view text, TextEncoding encoding);
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

/// The text of a file: UTF-8, unless a byte-order mark names another encoding.
std::string DecodeMarkedText(std::string_view bytes);

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>

#include "platform/base/encoding.h"

/// Texts as they stand in the query of an address: a space is "+", and other bytes "%XX".
namespace Engine::Url {

std::string Escape(std::string_view text, TextEncoding encoding = TextEncoding::kUtf8);

/// A "%" without two hexadecimal digits stays as it is.
std::string Unescape(std::string_view text, TextEncoding encoding = TextEncoding::kUtf8);

}  // namespace Engine::Url

#pragma once

#include <string>
#include <string_view>

#include "platform/assets/stream.h"

/// Hashes of bytes, as raw bytes, and the ways to write bytes as text.
namespace Engine::Digest {

std::string Md5(std::string_view bytes);
/// Of the rest of the stream, in constant memory.
std::string Md5(Stream& stream);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view message, std::string_view key);

/// Two lowercase digits per byte.
std::string Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Skips white space, and throws for anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

}  // namespace Engine::Digest

#pragma once

#include <string>
#include <string_view>

/// Hashes of bytes, as raw bytes.
namespace Tessark::Digest {

std::string Md5(std::string_view bytes);

/// Two lowercase digits per byte.
std::string Hex(std::string_view bytes);

}  // namespace Tessark::Digest

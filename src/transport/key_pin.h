#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "transport/bytes.h"

namespace Tessark {

/// The settings that single out one server by its public key.
struct KeyPin {
  /// What `DigestOf` gives for the server's certificate. While it is empty no server matches.
  std::string digest;
  /// Each byte of the key is hashed with a second one after it: itself, exclusive-or this mask.
  std::uint8_t mask = 0x5A;

  /// The MD5 of the raw public key, doubled as above, in 32 lower-case hexadecimal digits. Gives
  /// none unless `certificate` is an X.509 certificate in DER.
  std::optional<std::string> DigestOf(ByteView certificate) const;
};

}  // namespace Tessark

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/reflect/declarations.h"

namespace Engine {

/// A version of a bundle, told by a hash of its content.
struct Hash128 {
  /// 32 lowercase hexadecimal digits.
  std::string digits = std::string(32, '0');

  /// Throws for anything but 32 hexadecimal digits.
  static Hash128 Parse(std::string_view text);

  static void Declare(Class<Hash128>& c);
};

/// Names a bundle in the cache whatever address it comes from.
struct CachedBundle {
  /// The bundle's name in the cache, whatever its address.
  std::string name;
  /// The version of the bundle that is wanted.
  Hash128 hash;

  static void Declare(Class<CachedBundle>& c);
};

/// The place of one version of one bundle in the folder "cache" of the persistent folder.
class CacheEntry {
 public:
  /// With a `crc` other than 0, only bytes with that CRC-32 count as the bundle.
  CacheEntry(std::string_view name, const Hash128& version, uint32_t crc);

  const std::string& path() const { return path_; }

  /// Throws unless the bytes are a bundle with the right CRC. Any thread may call this.
  void Check(std::span<const uint8_t> bytes) const;

  /// A cache that cannot be written costs only a warning. Any thread may call this.
  void Store(std::span<const uint8_t> bytes) const;

 private:
  std::string path_;
  uint32_t crc_;
  /// Read on the main thread, since the check runs on another.
  size_t unpacked_limit_;
};

}  // namespace Engine

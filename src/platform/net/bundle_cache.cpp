/*
 * Keeps bundles as files, with a path made from name and version. The constructor works out that
 * path and copies the size limit from the settings, so that `Check` and `Store` need no settings
 * later. `Store` writes whatever it is given, so callers run `Check` first.
 */
#include "platform/net/bundle_cache.h"

#include <zlib.h>

#include <filesystem>
#include <mutex>

#include "platform/assets/archive.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/net/url.h"
#include "platform/reflect/class.h"
#include "platform/system/application.h"

namespace Engine {
namespace {

std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

uint32_t Crc(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace

Hash128 Hash128::Parse(std::string_view text) {
  // Lowercased so that both spellings of a hash lead to the same cache file.
  const Hash128 hash{ToLower(text)};
  if (text.size() != 32 || hash.digits.find_first_not_of("0123456789abcdef") != text.npos) {
    throw Error("a hash has 32 hexadecimal digits");
  }
  return hash;
}

void Hash128::Declare(Class<Hash128>& c) {
  c.Name("Engine.Hash128");
  /// The version of 32 hexadecimal digits; anything else raises an error.
  c.Constructor([](std::string_view text) { return Parse(text); });
  c.Property("digits", [](Hash128& self) { return self.digits; });
}

void CachedBundle::Declare(Class<CachedBundle>& c) {
  c.Name("Engine.CachedBundle");
  /// The bundle of this name and version.
  c.Constructor<std::string, Hash128>();
  c.Field<&CachedBundle::name>("name");
  c.Field<&CachedBundle::hash>("hash");
}

CacheEntry::CacheEntry(std::string_view name, const Hash128& version, uint32_t crc)
    : crc_(crc), unpacked_limit_(Application::settings().bundle_max_unpacked_bytes) {
  // Escaped, the name cannot leave the folder. Of a long one the end says most.
  constexpr size_t kLongestName = 160;
  std::string file = Url::Escape(name);
  // Keeps the last 160 characters: an escaped name of 200 loses its first 40. The CRC of the whole
  // name still tells apart long names with the same ending, barring a collision.
  file.erase(0, file.size() - std::min(file.size(), kLongestName));
  path_ = fmt::format("{}/cache/{:08x}-{}-{}", Application::persistent_folder(), Crc(name), file,
                      version.digits);
}

void CacheEntry::Check(std::span<const uint8_t> bytes) const {
  // A wanted CRC of 0 makes `found` 0 as well, so the comparison passes without reading the bytes.
  const uint32_t found = crc_ == 0 ? 0 : Crc(AsText(bytes));
  if (found != crc_) throw Error("CRC mismatch: wanted {:08x}, got {:08x}", crc_, found);
  const ArchiveReader listing(AsText(bytes), unpacked_limit_);
}

void CacheEntry::Store(std::span<const uint8_t> bytes) const {
  // One lock for all entries, so two downloads of the same bundle take turns at its file.
  static std::mutex writers;
  const std::lock_guard lock(writers);
  try {
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    Files::WriteAtomically(path_, AsText(bytes));
  } catch (const std::exception& failure) {
    Log::Warning("a bundle is not cached: {}", failure.what());
  }
}

}  // namespace Engine

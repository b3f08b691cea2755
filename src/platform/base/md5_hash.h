#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct evp_md_ctx_st;

namespace Engine {

/// The MD5 of bytes that come a block at a time, in constant memory. Failures throw.
class Md5Hash {
 public:
  Md5Hash();

  void Add(std::span<const uint8_t> block);
  /// The digest of all that was added, as raw bytes; nothing may be added after it.
  std::string Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

}  // namespace Engine

/*
 * Wraps an OpenSSL digest context: the constructor starts it, `Add` feeds it and `Finish` reads
 * the result.
 */
#include "platform/base/md5_hash.h"

#include <openssl/evp.h>

#include "platform/base/error.h"

namespace Engine {
namespace {

void Check(bool succeeded) {
  if (!succeeded) throw Error("hashing failed");
}

}  // namespace

Md5Hash::Md5Hash() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  // The null check comes first, so a failed allocation throws before the context is used.
  Check(context_ && EVP_DigestInit(context_.get(), EVP_md5()));
}

void Md5Hash::Add(std::span<const uint8_t> block) {
  Check(EVP_DigestUpdate(context_.get(), block.data(), block.size()));
}

std::string Md5Hash::Finish() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  Check(EVP_DigestFinal(context_.get(), digest, &size));
  return {digest, digest + size};
}

}  // namespace Engine

#include "transport/key_pin.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/x509.h>

#include <array>
#include <memory>

namespace Tessark {

std::optional<std::string> KeyPin::DigestOf(ByteView certificate) const {
  const std::uint8_t* cursor = certificate.data();
  const std::unique_ptr<X509, decltype(&X509_free)> parsed(
      d2i_X509(nullptr, &cursor, std::ssize(certificate)), X509_free);
  if (!parsed) return std::nullopt;

  const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(parsed.get());
  Bytes doubled;
  for (std::uint8_t byte : ByteView(ASN1_STRING_get0_data(key), ASN1_STRING_length(key))) {
    doubled.push_back(byte);
    doubled.push_back(byte ^ mask);
  }

  std::array<std::uint8_t, MD5_DIGEST_LENGTH> hash;
  if (!EVP_Digest(doubled.data(), doubled.size(), hash.data(), nullptr, EVP_md5(), nullptr)) {
    return std::nullopt;
  }
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace Tessark

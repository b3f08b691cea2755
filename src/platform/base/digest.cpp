/*
 * Computes digests and converts bytes to and from text, mostly through OpenSSL. Digests come back
 * as raw bytes in a string, which may contain zeros, and `Hex` or `ToBase64` makes them printable.
 * The small helpers adapt string views to the pointers and lengths that the library takes, and
 * turn its failures into exceptions.
 */
#include "platform/base/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/md5_hash.h"
#include "platform/base/numbers.h"

namespace Engine::Digest {
namespace {

void Check(bool succeeded) {
  if (!succeeded) throw Error("hashing failed");
}

/// Where the library writes a digest.
struct Output {
  unsigned char bytes[EVP_MAX_MD_SIZE];
  unsigned size = 0;

  // Copies by length, not up to a zero byte: 16 bytes for MD5, 32 for SHA-256.
  std::string Take() const { return {bytes, bytes + size}; }
};

std::string Hash(std::string_view bytes, const EVP_MD* kind) {
  Output output;
  Check(EVP_Digest(bytes.data(), bytes.size(), output.bytes, &output.size, kind, nullptr));
  return output.Take();
}

// An empty view may hold a null pointer; the library gets a real address even then.
const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int SizeOf(std::string_view bytes) { return ToInt(static_cast<double>(bytes.size())); }

}  // namespace

std::string Md5(std::string_view bytes) { return Hash(bytes, EVP_md5()); }

std::string Md5(Stream& stream) {
  Md5Hash hash;
  // Takes 64 KiB at a time from the current position, until a read returns nothing.
  std::vector<uint8_t> block(1 << 16);
  while (const size_t count = stream.Read(block)) hash.Add({block.data(), count});
  return hash.Finish();
}

std::string Sha256(std::string_view bytes) { return Hash(bytes, EVP_sha256()); }

std::string HmacSha256(std::string_view message, std::string_view key) {
  Output output;
  Check(HMAC(EVP_sha256(), In(key), SizeOf(key), In(message), message.size(), output.bytes,
             &output.size));
  return output.Take();
}

std::string Hex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  // The byte must be unsigned, or one above 127 would give a negative index. 0xAF splits into 10
  // and 15 and becomes "af".
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

std::string ToBase64(std::string_view bytes) {
  // Every started group of three bytes takes four characters, so 4 bytes need 8. The library also
  // writes a closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes));
  return text;
}

std::string FromBase64(std::string_view text) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // The library itself takes padding anywhere, and skips some junk at the end.
  const size_t end = std::min(digits.find_first_not_of(kAlphabet), digits.size());
  // Everything from the first character outside the alphabet counts as padding, and has to be
  // nothing, "=" or "==". Thus "QQ=A" is refused, its tail being "=A".
  const std::string_view padding = std::string_view(digits).substr(end);
  if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
    throw Error("the text is not valid Base64");
  }
  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Out(bytes), In(digits), SizeOf(digits));
  // The library decodes padding as zero bytes, which are cut off here: "QQ==" gives three bytes,
  // of which only "A" stays.
  bytes.erase(bytes.size() - padding.size());
  return bytes;
}

}  // namespace Engine::Digest

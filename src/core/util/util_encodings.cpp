// The utility library's hashes and encodings.

#include "core/lua/lua_string_buffer.h"
#include "core/util/util.h"
#include "platform/assets/file_stream.h"
#include "platform/base/digest.h"
#include "platform/base/encoding.h"

namespace Tessark {
namespace {

void CombineWithKey(Bytes bytes, std::string_view key) {
  if (key.empty() && !bytes.empty()) ThrowBadIndex(0, 0);
  size_t next = 0;
  for (uint8_t& byte : bytes.items()) {
    byte ^= key[next];
    if (++next == key.size()) next = 0;
  }
}

}  // namespace

std::string Util::md5(std::string_view source) { return Digest::Hex(Digest::Md5(source)); }

std::string Util::md5file(const std::string& file) {
  try {
    FileStream stream(file);
    return Digest::Hex(Digest::Md5(stream));
  } catch (const std::exception& failure) {
    throw Error("md5file() fail, error:{}", failure.what());
  }
}

std::string Util::Sha256(std::string_view data) {
  std::string digits = Digest::Hex(Digest::Sha256(data));
  for (char& digit : digits) digit = static_cast<char>(std::toupper(digit));
  return digits;
}

Bytes Util::Tools1(std::string_view text, std::string_view k) {
  const Bytes bytes = ToBytes(text);
  CombineWithKey(bytes, k);
  return bytes;
}

std::string Util::Tools2(Bytes a, std::string_view k) {
  CombineWithKey(a, k);
  return DecodeText(ToText(a), TextEncoding::kUtf8);
}

void Util::DeclareEncodings(Class<Util>& c) {
  using Text = std::string_view;
  c.Method<&Util::md5>("md5");
  c.Static("md5", [](const Bytes& data) { return md5(ToText(data)); });
  c.Method<&Util::md5file>("md5file");
  /// The MD5 of a text, in 32 lowercase hexadecimal digits, as `md5` gives it.
  c.Method<&Util::md5>("HashToMD5Hex");
  c.Method<&Util::Sha256>("Sha256");
  /// The HMAC-SHA256 of `message` under `key`, in 64 lowercase hexadecimal digits.
  c.Static("HMACSHA256",
           [](Text message, Text key) { return Digest::Hex(Digest::HmacSha256(message, key)); });
  /// The HMAC-SHA256 of `message` under `key`, as an array of its 32 bytes.
  c.Static("HMACSHA256Bytes",
           [](Text message, Text key) { return ToBytes(Digest::HmacSha256(message, key)); });

  /// The text's bytes in padded Base64.
  c.Method<&Digest::ToBase64>("Encode");
  /// A text buffer's bytes in padded Base64.
  c.Static("Encode2", [](LuaStringBuffer& str) { return Digest::ToBase64(ToText(str.buffer)); });
  /// An array of bytes in padded Base64.
  c.Static("Encode3", [](const Bytes& bytes) { return Digest::ToBase64(ToText(bytes)); });
  /// Padded Base64 back to an array of bytes, skipping white space; raises an error for anything
  /// else. Given an array of bytes, its text read as ASCII, with "?" for what ASCII lacks.
  c.Static("Decode", [](Text message) { return ToBytes(Digest::FromBase64(message)); });
  c.Static("Decode",
           [](const Bytes& bytes) { return DecodeText(ToText(bytes), TextEncoding::kAscii); });
  /// Padded Base64 back to a text buffer of its bytes; raises an error as `Decode` does.
  c.Static("Decode2",
           [](Text message) { return Make<LuaStringBuffer>(Digest::FromBase64(message)); });
  /// A text buffer of the array's bytes.
  c.Static("ByteArrayToString", [](const Bytes& bytes) { return Make<LuaStringBuffer>(bytes); });
  /// The buffer's bytes, as an array that is the buffer's own.
  c.Static("StringToByteArray", [](LuaStringBuffer& str) { return str.buffer; });
  c.Method<&Util::Tools1>("Tools1");
  c.Method<&Util::Tools2>("Tools2");
}

}  // namespace Tessark

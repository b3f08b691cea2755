// The utility library's hashes and encodings.

#include "core/lua/lua_string_buffer.h"
#include "core/util/digest.h"
#include "core/util/util.h"
#include "platform/assets/file_stream.h"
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
  c.Method<&Util::md5>("HashToMD5Hex");
  c.Method<&Util::Sha256>("Sha256");
  c.Static("HMACSHA256",
           [](Text message, Text key) { return Digest::Hex(Digest::HmacSha256(message, key)); });
  c.Static("HMACSHA256Bytes",
           [](Text message, Text key) { return ToBytes(Digest::HmacSha256(message, key)); });

  c.Method<&Digest::ToBase64>("Encode");
  c.Static("Encode2", [](LuaStringBuffer& str) { return Digest::ToBase64(ToText(str.buffer)); });
  c.Static("Encode3", [](const Bytes& bytes) { return Digest::ToBase64(ToText(bytes)); });
  c.Static("Decode", [](Text message) { return ToBytes(Digest::FromBase64(message)); });
  c.Static("Decode",
           [](const Bytes& bytes) { return DecodeText(ToText(bytes), TextEncoding::kAscii); });
  c.Static("Decode2",
           [](Text message) { return Make<LuaStringBuffer>(Digest::FromBase64(message)); });
  c.Static("ByteArrayToString", [](const Bytes& bytes) { return Make<LuaStringBuffer>(bytes); });
  c.Static("StringToByteArray", [](LuaStringBuffer& str) { return str.buffer; });
  c.Method<&Util::Tools1>("Tools1");
  c.Method<&Util::Tools2>("Tools2");
}

}  // namespace Tessark

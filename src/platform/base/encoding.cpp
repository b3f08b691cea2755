#include "platform/base/encoding.h"

#include <bit>

#include "platform/base/text.h"
#include "platform/reflect/class.h"

namespace Engine {
namespace {

using enum TextEncoding;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstOfTwoUnits = 0x10000;

bool IsCharacter(char32_t code) { return code < kHighSurrogate || (code > 0xDFFF && code <= 0x10FFFF); }

/// The code units of UTF-16 or UTF-32 in one byte order.
struct Units {
  size_t size;
  bool big_endian;

  explicit Units(TextEncoding encoding)
      : size(encoding == kUtf16 || encoding == kUtf16BigEndian ? 2 : 4),
        big_endian(encoding == kUtf16BigEndian || encoding == kUtf32BigEndian) {}

  size_t Shift(size_t byte) const { return 8 * (big_endian ? size - 1 - byte : byte); }

  void Append(std::string& bytes, char32_t code) const {
    if (size == 2 && code >= kFirstOfTwoUnits) {
      Append(bytes, kHighSurrogate + ((code - kFirstOfTwoUnits) >> 10));
      code = kLowSurrogate + (code & 0x3FF);
    }
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(code >> Shift(i));
  }

  char32_t Peek(std::string_view bytes) const {
    if (bytes.size() < size) return kReplacement;
    char32_t unit = 0;
    for (size_t i = 0; i < size; ++i) unit |= char32_t{static_cast<uint8_t>(bytes[i])} << Shift(i);
    return unit;
  }

  char32_t Take(std::string_view& bytes) const {
    char32_t code = Peek(bytes);
    bytes.remove_prefix(std::min(size, bytes.size()));
    const char32_t high = code - kHighSurrogate;
    const char32_t low = Peek(bytes) - kLowSurrogate;
    if (size == 2 && high < 0x400 && low < 0x400) {
      bytes.remove_prefix(size);
      code = kFirstOfTwoUnits + (high << 10) + low;
    }
    return IsCharacter(code) ? code : kReplacement;
  }
};

}  // namespace

void Declare(Enum<TextEncoding>& e) {
  e.Name("Engine.TextEncoding");
  e.Value("Utf8", kUtf8);
  e.Value("Ascii", kAscii);
  e.Value("Utf16", kUtf16);
  e.Value("Utf16BigEndian", kUtf16BigEndian);
  e.Value("Utf32", kUtf32);
  e.Value("Utf32BigEndian", kUtf32BigEndian);
}

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, kFirstOfTwoUnits};
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (next & 0x3F);
  }
  if (code < kLeastOfLength[length] || !IsCharacter(code)) return kReplacement;
  text.remove_prefix(length - 1);
  return code;
}

void AppendCharacter(std::string& text, char32_t character) {
  if (character < 0x80) return text.push_back(static_cast<char>(character));
  int more = character < 0x800 ? 1 : character < kFirstOfTwoUnits ? 2 : 3;
  text += static_cast<char>(0xFF80 >> more | character >> 6 * more);
  while (more-- > 0) text += static_cast<char>(0x80 | (character >> 6 * more & 0x3F));
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
  std::string bytes;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (encoding == kUtf8 || encoding == kAscii) {
      AppendCharacter(bytes, encoding == kAscii && character > 127 ? '?' : character);
    } else {
      Units(encoding).Append(bytes, character);
    }
  }
  return bytes;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
  if (encoding == kUtf8) return EncodeText(bytes, kUtf8);
  std::string text;
  if (encoding == kAscii) {
    for (const char byte : bytes) text += byte & 0x80 ? '?' : byte;
  } else {
    while (!bytes.empty()) AppendCharacter(text, Units(encoding).Take(bytes));
  }
  return text;
}

std::string DecodeMarkedText(std::string_view bytes) {
  // The mark of UTF-32 begins with that of UTF-16.
  for (const TextEncoding encoding : {kUtf8, kUtf32, kUtf32BigEndian, kUtf16, kUtf16BigEndian}) {
    const std::string mark = EncodeText(kByteOrderMark, encoding);
    if (bytes.starts_with(mark)) return DecodeText(bytes.substr(mark.size()), encoding);
  }
  return DecodeText(bytes, kUtf8);
}

}  // namespace Engine

/*
 * Converts between UTF-8, the form of text used inside, and bytes in other encodings. Encoding
 * takes characters off the front of the text and appends their units; decoding does the reverse
 * until no bytes are left. Input that cannot be represented or read is replaced rather than
 * refused, so neither direction reports an error itself. `Units` holds the byte order and
 * surrogate rules for both.
 */
#include "platform/base/encoding.h"

#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/reflect/class.h"

namespace Engine {
namespace {

using enum TextEncoding;

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstOfTwoUnits = 0x10000;

/// The code units of UTF-16 or UTF-32 in one byte order.
struct Units {
  size_t size;
  bool big_endian;

  explicit Units(TextEncoding encoding)
      : size(encoding == kUtf16 || encoding == kUtf16BigEndian ? 2 : 4),
        big_endian(encoding == kUtf16BigEndian || encoding == kUtf32BigEndian) {}

  // How far a byte's bits lie from the bottom of its unit. The first byte of a UTF-16 unit has
  // shift 8 in big-endian order and 0 in little-endian.
  size_t Shift(size_t byte) const { return 8 * (big_endian ? size - 1 - byte : byte); }

  void Append(std::string& bytes, char32_t code) const {
    if (size == 2 && code >= kFirstOfTwoUnits) {
      // Characters that need more than 16 bits become two units: 0x1F600 gives 0xD83D and 0xDE00.
      // The inner call gets a value below 0x10000, so it does not split again.
      Append(bytes, kHighSurrogate + ((code - kFirstOfTwoUnits) >> 10));
      code = kLowSurrogate + (code & 0x3FF);
    }
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(code >> Shift(i));
  }

  char32_t Peek(std::string_view bytes) const {
    // A unit cut off by the end reads as the replacement character, which is no surrogate and so
    // cannot complete a pair.
    if (bytes.size() < size) return kReplacementCharacter;
    char32_t unit = 0;
    for (size_t i = 0; i < size; ++i) unit |= char32_t{static_cast<uint8_t>(bytes[i])} << Shift(i);
    return unit;
  }

  char32_t Take(std::string_view& bytes) const {
    char32_t code = Peek(bytes);
    bytes.remove_prefix(std::min(size, bytes.size()));
    // The subtraction is unsigned and wraps, so units below the range turn into huge numbers and
    // one comparison checks both ends. 0xD83D and 0xDE00 give 0x3D and 0x200, which join to
    // 0x1F600. The second unit is only consumed when both fit.
    const char32_t high = code - kHighSurrogate;
    const char32_t low = Peek(bytes) - kLowSurrogate;
    if (size == 2 && high < 0x400 && low < 0x400) {
      bytes.remove_prefix(size);
      code = kFirstOfTwoUnits + (high << 10) + low;
    }
    return code;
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

std::string EncodeText(std::string_view text, TextEncoding encoding) {
  // Not a plain copy: decoding replaces malformed sequences, so the result is well formed.
  if (encoding == kUtf8) return DecodeText(text, kUtf8);
  std::string bytes;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (encoding == kAscii) {
      bytes += character > 127 ? '?' : static_cast<char>(character);
    } else {
      Units(encoding).Append(bytes, character);
    }
  }
  return bytes;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
  std::string text;
  while (!bytes.empty()) {
    const char* start = bytes.data();
    if (encoding == kAscii) {
      // Works byte by byte, so a character of several bytes gives several question marks, whereas
      // `EncodeText` writes one per character.
      text += *start & 0x80 ? '?' : *start;
      bytes.remove_prefix(1);
    } else if (encoding != kUtf8) {
      text += EncodeUtf8(std::u32string{Units(encoding).Take(bytes)});
    } else if (TakeCharacter(bytes) == kReplacementCharacter) {
      text += "\uFFFD";
    } else {
      // `TakeCharacter` has moved the view past the character, so the bytes from `start` up to it
      // are copied unchanged.
      text.append(start, bytes.data());
    }
  }
  return text;
}

std::string DecodeMarkedText(std::string_view bytes) {
  // The mark of UTF-32 begins with that of UTF-16.
  for (const TextEncoding encoding : {kUtf8, kUtf32, kUtf32BigEndian, kUtf16, kUtf16BigEndian}) {
    // Encoding the mark itself yields its bytes in each encoding. A match decides the encoding and
    // is left out of the text; without any match the bytes are read as UTF-8.
    const std::string mark = EncodeText(kByteOrderMark, encoding);
    if (bytes.starts_with(mark)) return DecodeText(bytes.substr(mark.size()), encoding);
  }
  return DecodeText(bytes, kUtf8);
}

}  // namespace Engine

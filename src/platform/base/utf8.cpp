/*
 * Turns UTF-8 into code points and back, and puts the replacement character in place of whatever
 * is malformed. Decoding and counting UTF-16 units both walk the text through TakeCharacter, which
 * removes at least one byte on every path, so their loops end.
 */
#include "platform/base/utf8.h"

#include <array>
#include <bit>

namespace Engine {
namespace {

/// The lowest character that takes 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> kLowest{0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const size_t more = std::countl_one(lead) - 1;
  // A refusal here or below takes the lead byte alone, so a text cut off after E2 82 gives two
  // replacement characters.
  if (more < 1 || more > 3 || more > text.size()) return kReplacementCharacter;
  char32_t code = lead & (0x3F >> more);
  for (const char byte : text.substr(0, more)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (byte & 0x3F);
  }
  // C0 80 would decode to 0, which is below 0x80, so the overlong form is refused.
  if (code < kLowest[more - 1] || !IsCharacter(code)) return kReplacementCharacter;
  text.remove_prefix(more);
  return code;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (char32_t code : text) {
    if (!IsCharacter(code)) code = kReplacementCharacter;
    int more = (code >= kLowest[0]) + (code >= kLowest[1]) + (code >= kLowest[2]);
    // For U+20AC more is 2: the lead byte is 0xE0 | 0x2 = E2, and the loop adds 82 and AC.
    bytes += static_cast<char>(more == 0 ? code : (0xFF80 >> more) | code >> (6 * more));
    while (more-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * more) & 0x3F));
  }
  return bytes;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += Utf16Length(TakeCharacter(text));
  return length;
}

}  // namespace Engine

/*
 * Percent-encodes text for a query and reads it back, working on the bytes of the chosen encoding,
 * so that one character may become several escapes.
 */
#include "platform/net/url.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

namespace Engine::Url {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.~").find(c) != std::string_view::npos;
}

}  // namespace

std::string Escape(std::string_view text, TextEncoding encoding) {
  std::string escaped;
  for (const char byte : EncodeText(text, encoding)) {
    if (IsUnreserved(byte)) {
      escaped += byte;
    } else {
      // The cast keeps a byte such as 0xC3 from being negative: "é" in UTF-8 gives "%C3%A9".
      escaped += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    }
  }
  return escaped;
}

std::string Unescape(std::string_view text, TextEncoding encoding) {
  std::string bytes;
  while (!text.empty()) {
    uint8_t byte = text[0] == '+' ? ' ' : text[0];
    uint8_t escaped = 0;
    // Both digits must be read: "%4G" stops after one, so its "%" is kept and the rest follows as
    // plain bytes.
    const bool is_escape = text[0] == '%' && text.size() >= 3 &&
                           std::from_chars(&text[1], &text[1] + 2, escaped, 16).ptr == &text[1] + 2;
    bytes += static_cast<char>(is_escape ? escaped : byte);
    text.remove_prefix(is_escape ? 3 : 1);
  }
  return DecodeText(bytes, encoding);
}

}  // namespace Engine::Url

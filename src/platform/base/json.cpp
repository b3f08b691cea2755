/*
 * Checks, writes and reads JSON held in strings. The library does the parsing, while strings are
 * written by hand: runs of plain bytes are copied whole, and each other character is taken singly
 * to be escaped, kept or replaced.
 */
#include "platform/base/json.h"

#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"

namespace Engine::Json {
namespace {

bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

/// Takes one character that is not plain.
void AppendSpecial(std::string& json, std::string_view& text) {
  constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
  constexpr std::string_view kLetters = "\"\\bfnrt";
  // `TakeCharacter` moves `text` past the character, so its first byte is remembered here.
  const char* start = text.data();
  const char32_t character = TakeCharacter(text);
  if (character == kReplacementCharacter) {
    json += "\uFFFD";
  } else if (character >= 0x80) {
    json.append(start, text.data());
  } else if (const size_t at = kEscaped.find(*start); at != kEscaped.npos) {
    // The two lists run in parallel: a line feed is at index 4 in both and becomes `\n`.
    json += {'\\', kLetters[at]};
  } else {
    json += fmt::format("\\u{:04x}", static_cast<int>(character));
  }
}

}  // namespace

bool IsValue(std::string_view text) {
  // The parser would skip a byte-order mark, and take a zero byte for the end.
  return !text.starts_with(kByteOrderMark) && text.find('\0') == text.npos &&
         nlohmann::json::accept(text);
}

void AppendString(std::string& json, std::string_view text) {
  json += '"';
  while (!text.empty()) {
    size_t plain = 0;
    while (plain < text.size() && IsPlain(text[plain])) ++plain;
    json.append(text.data(), plain);
    text.remove_prefix(plain);
    if (!text.empty()) AppendSpecial(json, text);
  }
  json += '"';
}

Texts ReadTexts(std::string_view object) {
  // With exceptions off, malformed text gives a discarded value, which is no object and so meets
  // the same error.
  const auto json = nlohmann::json::parse(object, nullptr, false);
  if (!json.is_object()) throw Error("a JSON object expected");
  Texts members;
  for (const auto& [name, value] : json.items()) {
    if (value.is_string()) members[name] = value.get<std::string>();
    // A number is kept as its JSON text, so 1.5 becomes "1.5".
    if (value.is_number()) members[name] = value.dump();
  }
  return members;
}

std::string WriteTexts(const Texts& members) {
  std::string json = "{";
  for (const auto& [name, value] : members) {
    // A length above 1 means that a member already follows the brace.
    if (json.size() > 1) json += ',';
    AppendString(json, name);
    json += ':';
    AppendString(json, value);
  }
  return json + '}';
}

}  // namespace Engine::Json

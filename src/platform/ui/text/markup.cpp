/*
 * Turns text into a flat list of characters that each carry their full look. The reader tries a
 * tag at each position and, when none is accepted, takes one character as text. Sizes and colours
 * are stacks with the plain look at the bottom, while bold and italic are depth counters. A tag
 * only changes what later characters receive, except for a quad, which adds a character itself.
 */
#include "platform/ui/text/markup.h"

#include <charconv>
#include <optional>

#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/ui/text/font.h"

namespace Engine::UI {
namespace {

/// Looking no further for a tag's end keeps a text full of "<" linear.
constexpr size_t kLongestTag = 128;
constexpr float kWidestQuad = 1000;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000"},   {"blue", "#00f"},    {"cyan", "#0ff"},      {"green", "#008000"},
    {"grey", "#808080"}, {"magenta", "#f0f"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#f00"},     {"white", "#fff"},   {"yellow", "#ff0"}};

// The number must use up the whole text: "12px", an empty text and a value out of range all give
// none.
template <class Number, class... Base>
std::optional<Number> ReadNumber(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

std::optional<Color> ReadColor(std::string_view text) {
  for (const auto& [name, code] : kColorNames) {
    // A name is swapped for its code, which then goes through the same checks as a written one.
    if (text == name) text = code;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Three or four digits are one per channel, six or eight are two; other lengths are refused.
  // "#f00" has a red of 15 / 15 = 1, and "#ff000080" an alpha of 128 / 255, about 0.5. Alpha is 1
  // when left out.
  const size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
  std::array<float, 4> channels{0, 0, 0, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const auto channel = ReadNumber<unsigned>(text.substr(i * digits, digits), 16);
    if (!channel) return std::nullopt;
    channels[i] = static_cast<float>(*channel) / (digits == 2 ? 255 : 15);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// Removes `prefix` if the text starts with it.
bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

int ReadSize(std::string_view text, int otherwise) {
  return std::clamp(ReadNumber<int>(text).value_or(otherwise), 1, Font::kMaxSize);
}

class MarkupReader {
 public:
  std::vector<StyledCharacter> characters;

  explicit MarkupReader(const StyledCharacter& plain)
      : sizes_{plain.size}, colors_{plain.color}, plain_style_(plain.style) {}

  void Add(char32_t code) {
    // The bits match the values of FontStyle: bold is 1 and italic 2. The plain style is always
    // included, so a closing tag cannot take it away.
    const int style = static_cast<int>(plain_style_) | (bold_ > 0) | (italic_ > 0) << 1;
    characters.push_back({code, sizes_.back(), static_cast<FontStyle>(style), colors_.back()});
  }

  /// Takes the tag at the start of `text`, if there is one.
  bool TakeTag(std::string_view& text) {
    if (text.front() != '<') return false;
    // The closing bracket must be among the first 128 bytes. A refused tag leaves `text`
    // untouched, and its "<" is then read as an ordinary character.
    const size_t end = text.substr(0, kLongestTag).find('>');
    if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

 private:
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "i") {
      ++(tag == "b" ? bold_ : italic_);
    } else if (tag == "/b" || tag == "/i") {
      int& depth = tag == "/b" ? bold_ : italic_;
      depth = std::max(depth - 1, 0);
    } else if (tag == "/size") {
      // The bottom entry is the plain look and is never popped, so a stray closing tag is
      // swallowed without effect and `back()` stays valid.
      if (sizes_.size() > 1) sizes_.pop_back();
    } else if (tag == "/color") {
      if (colors_.size() > 1) colors_.pop_back();
    } else if (Skip(tag, "size=")) {
      if (tag.empty() || tag.find_first_not_of("0123456789") != tag.npos) return false;
      // Only digits get this far, so reading fails just when the number is too large for an int,
      // and the largest size is used.
      sizes_.push_back(ReadSize(tag, Font::kMaxSize));
    } else if (Skip(tag, "color=")) {
      if (tag.empty() || tag.find('\n') != tag.npos) return false;
      PushColor(tag);
    } else if (tag == "quad" || Skip(tag, "quad ")) {
      AddQuad(ToLower(tag));
    } else {
      return false;
    }
    return true;
  }

  /// The text's own alpha still applies, so that fading it fades every colour.
  void PushColor(std::string_view text) {
    const std::optional<Color> color = ReadColor(text);
    const Color fade{1, 1, 1, colors_.front().ToColor().a};
    // An unreadable colour repeats the current one, so that its closing tag still has an entry of
    // its own to remove. With a plain alpha of 0.5, a colour with alpha 0.5 ends up at 0.25.
    colors_.push_back(color ? Pixel::From(*color * fade) : colors_.back());
  }

  void AddQuad(std::string_view attributes) {
    Add(StyledCharacter::kQuad);
    StyledCharacter& quad = characters.back();
    for (std::string_view attribute : Split(attributes, ' ')) {
      // Sets the size of this quad alone; the stack of sizes is not touched.
      if (Skip(attribute, "size=")) quad.size = ReadSize(attribute, quad.size);
      if (Skip(attribute, "width=")) {
        const float width = ReadNumber<float>(attribute).value_or(1);
        // The comparisons also turn away infinity and NaN, which the number reader accepts; the
        // width then stays at 1.
        if (width >= 0 && width <= kWidestQuad) quad.quad_width = width;
      }
    }
  }

  std::vector<int> sizes_;
  std::vector<Pixel> colors_;
  int bold_ = 0;
  int italic_ = 0;
  FontStyle plain_style_;
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, StyledCharacter plain, bool rich) {
  plain.size = std::clamp(plain.size, 1, Font::kMaxSize);
  MarkupReader reader(plain);
  while (!text.empty()) {
    if (!rich || !reader.TakeTag(text)) reader.Add(TakeCharacter(text));
  }
  return std::move(reader.characters);
}

}  // namespace Engine::UI

/*
 * Breaks marked-up text into lines and turns them into textured boxes. The constructor reads the
 * mark-up once, then adds lines, each beginning where the last one ended. Line positions are
 * measured downwards from the top of the text, while boxes have y pointing up, so drawing
 * subtracts them. Measuring needs only advances; drawing asks the font for glyphs, which can
 * change the atlas version while the mesh is being filled.
 */
#include "platform/ui/text/text_layout.h"

#include "platform/base/utf8.h"

namespace Engine::UI {
namespace {

constexpr int kSpacesPerTab = 4;
/// Keeps rounding from breaking or cutting a text in a rectangle of exactly its size.
constexpr float kTolerance = 0.01f;
/// The share of a <quad> that hangs below the baseline, as letters do.
constexpr float kQuadDescent = 0.15f;

bool IsWhitespace(char32_t code) {
  return code == ' ' || code == '\t' || code == '\n' || code == '\r';
}

/// Chinese and its neighbours, and quads, need no space to break at.
bool BreaksAnywhere(char32_t code) { return code >= 0x2E80; }

bool MustNotStartLine(char32_t code) {
  return std::u32string_view(U"，。、；：？！）》」』】,.;:?!)").find(code) !=
         std::u32string_view::npos;
}

}  // namespace

void Declare(Enum<TextAlignment>& e) {
  e.Name("Engine.UI.TextAlignment");
  int number = 0;
  for (const std::string row : {"Upper", "Middle", "Lower"}) {
    for (const char* column : {"Left", "Center", "Right"}) {
      // The value is row * 3 + column, which Slack() takes apart again, so the order of both lists
      // matters.
      e.Value(row + column, static_cast<TextAlignment>(number++));
    }
  }
}

Vector2 TextSettings::Slack() const {
  const int number = static_cast<int>(alignment);
  // The share of the free space to leave at the left and at the top. MiddleRight is 5, so it gives
  // (2, 1) * 0.5 = (1, 0.5).
  return Vector2(number % 3, number / 3) * 0.5f;
}

TextLayout::TextLayout(std::string_view text, const TextSettings& settings, const Color& color,
                       float width)
    : settings_(settings),
      font_(*settings.font),
      characters_(ReadMarkup(text, {0, settings.font_size, settings.font_style, Pixel::From(color)},
                             settings.rich_text)) {
  if (!settings.wrap) width = std::numeric_limits<float>::infinity();
  // EndOfLine() returns more than `begin`, even when nothing fits, so the loop moves on. A newline
  // at the very end opens no further line.
  for (size_t begin = 0; begin < characters_.size(); begin = lines_.back().end) {
    AddLine(begin, EndOfLine(begin, width + kTolerance));
  }
}

Vector2 TextLayout::size() const {
  if (lines_.empty()) return {};
  return {std::ranges::max(lines_, {}, &Line::width).width, lines_.back().bottom};
}

void TextLayout::AddQuads(const Rect& box, float pixels_per_unit, VertexBuffer& mesh) const {
  std::span<const Line> lines = lines_;
  // Whole lines are dropped from the end, but the first stays even if it is too tall.
  while (settings_.truncate && lines.size() > 1 && lines.back().bottom > box.height + kTolerance) {
    lines = lines.first(lines.size() - 1);
  }
  const Vector2 slack = settings_.Slack();
  for (const Line& line : lines) {
    // In a box 100 high, 40 of text set to the middle starts 60 * 0.5 = 30 below the top. Text
    // that is taller than the box makes the gap negative and sticks out by the same shares.
    const float top = box.max().y - (box.height - lines.back().bottom) * slack.y;
    Vector2 pen(box.x + (box.width - line.width) * slack.x, top - line.baseline);
    for (size_t i = line.begin; i < line.end && mesh.vertices.size() < 4 * kMaxQuads; ++i) {
      if (!IsWhitespace(characters_[i].code)) AddQuads(characters_[i], pen, pixels_per_unit, mesh);
      pen.x += Advance(i);
    }
  }
}

float TextLayout::Advance(size_t index) const {
  const StyledCharacter& character = characters_[index];
  const auto size = static_cast<float>(character.size);
  if (character.code == StyledCharacter::kQuad) return character.quad_width * size;
  if (character.code == '\t') return kSpacesPerTab * font_.Advance(' ', character.style) * size;
  // Other control characters, line ends among them, take no width.
  return character.code < ' ' ? 0 : font_.Advance(character.code, character.style) * size;
}

bool TextLayout::CanBreakBefore(size_t index) const {
  const char32_t before = characters_[index - 1].code;
  const char32_t code = characters_[index].code;
  // After whitespace a break is allowed even before closing punctuation.
  if (IsWhitespace(before)) return true;
  return (BreaksAnywhere(before) || BreaksAnywhere(code)) && !MustNotStartLine(code);
}

size_t TextLayout::EndOfLine(size_t begin, float width) const {
  size_t last_break = begin;
  float x = 0;
  for (size_t i = begin; i < characters_.size(); ++i) {
    if (characters_[i].code == '\n') return i + 1;
    x += Advance(i);
    // The first character is taken whatever its width, and whitespace may hang past the edge
    // without causing a break.
    if (i == begin || IsWhitespace(characters_[i].code)) continue;
    // Noted before the width is tested, so a word whose first letter overflows moves down whole.
    // With advances of 10 and a width of 35, "ab cde" breaks before "c", while "abcde" has no
    // break to use and is cut after "abc".
    if (CanBreakBefore(i)) last_break = i;
    if (x > width) return last_break > begin ? last_break : i;
  }
  return characters_.size();
}

void TextLayout::AddLine(size_t begin, size_t end) {
  float x = 0;
  float width = 0;
  float size = 0;
  for (size_t i = begin; i < end; ++i) {
    x += Advance(i);
    // Trailing whitespace does not count, so it cannot shift centred or right-aligned lines.
    if (!IsWhitespace(characters_[i].code)) width = x;
    // Whitespace counts here, so a line holding only a newline still has a height.
    size = std::max(size, static_cast<float>(characters_[i].size));
  }
  const float height = font_.face().line_height() * size;
  const float top =
      lines_.empty() ? 0 : lines_.back().bottom + height * (settings_.line_spacing - 1);
  lines_.push_back({begin, end, width, top + font_.face().ascent() * size, top + height});
}

void TextLayout::AddQuads(const StyledCharacter& character, Vector2 pen, float pixels_per_unit,
                          VertexBuffer& mesh) const {
  // Snaps the pen to whole screen pixels: at 2 pixels per unit, 3.3 becomes 6.6, then 7, then 3.5.
  pen = glm::round(pen * pixels_per_unit) / pixels_per_unit;
  const auto size = static_cast<float>(character.size);
  if (character.code == StyledCharacter::kQuad) {
    const Rect rect{pen.x, pen.y - size * kQuadDescent, size * character.quad_width, size};
    return mesh.AddRect(rect, font_.atlas().SolidUv(), character.color);
  }
  CharacterInfo glyph;
  if (character.code >= ' ') {
    const int pixels = ToInt(std::round(size * pixels_per_unit));
    glyph = font_.GetCharacterInfo(character.code, pixels, character.style);
  }
  // One texel per screen pixel, unless the glyph had to be drawn smaller than it is shown.
  const float scale = std::max(1 / pixels_per_unit, size / Font::kMaxSize);
  // At size 400 and 2 pixels per unit, 800 pixels are asked for but 500 are drawn. The scale is
  // then 400 / 500 = 0.8 instead of 0.5, which brings the glyph back to its full size.
  const Vector2 corner = pen + glyph.rect.min() * scale;
  mesh.AddRect({corner.x, corner.y, glyph.rect.width * scale, glyph.rect.height * scale}, glyph.uv,
               character.color);
  // A character that takes two UTF-16 units gets a second quad without area, so it fills eight
  // vertices.
  if (Utf16Length(character.code) == 2) mesh.AddRect({pen.x, pen.y, 0, 0}, {}, character.color);
}

}  // namespace Engine::UI

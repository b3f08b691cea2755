#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/graphics/vertex_buffer.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/markup.h"

namespace Engine::UI {

/// Where a text's lines lie in its rectangle.
// clang-format off
enum class TextAlignment {
  kUpperLeft, kUpperCenter, kUpperRight,
  kMiddleLeft, kMiddleCenter, kMiddleRight,
  kLowerLeft, kLowerCenter, kLowerRight,
};
// clang-format on
void Declare(Enum<TextAlignment>& e);

struct TextSettings {
  /// The font; the system's font with Latin and Chinese glyphs by default.
  Shared<Font> font = Font::Default();
  /// The size of the glyphs, in units of the canvas.
  int font_size = 28;
  /// Normal, bold or italic.
  FontStyle font_style = FontStyle::kNormal;
  /// Where the text sits in its rectangle.
  TextAlignment alignment = TextAlignment::kUpperLeft;
  /// The distance between lines, as a multiple of the font's.
  float line_spacing = 1;
  /// Whether mark-up such as "<color=#ff0000>" is read rather than shown.
  bool rich_text = true;
  /// Whether lines break at the rectangle's width.
  bool wrap = true;
  /// Whether lines after the first are left out when they do not fit its height.
  bool truncate = true;

  /// The share of the spare room that lies left of the text, and above it.
  Vector2 Slack() const;

  bool operator==(const TextSettings&) const = default;
};

/// A text broken into lines. The breaks do not depend on the screen's resolution.
class TextLayout {
 public:
  /// What is drawn of one text at most.
  static constexpr size_t kMaxQuads = 1 << 16;

  /// `settings` must have a font, and outlast the layout.
  TextLayout(std::string_view text, const TextSettings& settings, const Color& color, float width);

  /// Of all lines.
  Vector2 size() const;

  /// Adds a quad for each <quad> tag, and for each UTF-16 unit other than a space, a tab, a line
  /// feed or a carriage return. One that shows nothing has no area.
  void AddQuads(const Rect& box, float pixels_per_unit, VertexBuffer& mesh) const;

 private:
  struct Line {
    size_t begin;
    size_t end;
    float width;
    /// Down from the top of the text.
    float baseline;
    float bottom;
  };

  float Advance(size_t index) const;
  bool CanBreakBefore(size_t index) const;
  size_t EndOfLine(size_t begin, float width) const;
  void AddLine(size_t begin, size_t end);
  void AddQuads(const StyledCharacter& character, Vector2 pen, float pixels_per_unit,
                VertexBuffer& mesh) const;

  const TextSettings& settings_;
  Font& font_;
  std::vector<StyledCharacter> characters_;
  std::vector<Line> lines_;
};

}  // namespace Engine::UI

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/declarations.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine::UI {

/// The face of a font that a text is drawn in.
enum class FontStyle { kNormal = 0, kBold = 1, kItalic = 2, kBoldAndItalic = 3 };
void Declare(Enum<FontStyle>& e);

inline bool Has(FontStyle style, FontStyle part) {
  return (static_cast<int>(style) & static_cast<int>(part)) != 0;
}

/// The outlines of a font file. Its measures are in ems, so they hold at every size.
class FontFace {
 public:
  /// Coverage, in rows from the bottom; `x` and `y` lead from the pen to its lower left corner.
  struct Bitmap {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
  };

  /// How much wider bold makes a glyph.
  static constexpr float kBoldWidth = 0.04f;

  /// Throws when the bytes are not a scalable font.
  explicit FontFace(std::string bytes);

  float ascent() const;
  float line_height() const;
  float Advance(char32_t character) const;

  /// `size` is in pixels per em. Bold and italic are derived from the plain outline.
  Bitmap Render(char32_t character, int size, FontStyle style) const;

 private:
  unsigned GlyphIndex(char32_t character) const;

  std::string bytes_;
  std::shared_ptr<FT_LibraryRec_> library_;
  std::shared_ptr<FT_FaceRec_> face_;
};

}  // namespace Engine::UI

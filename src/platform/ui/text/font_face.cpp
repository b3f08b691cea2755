/*
 * Reads measures and renders glyphs through FreeType. The constructor opens the face over bytes
 * held by the object; measures are then divided by the font's units per em, while rendering sets a
 * pixel size and works in the face's one glyph slot. Each render overwrites that slot, so the
 * result is copied out before returning.
 */
#include "platform/ui/text/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "platform/reflect/class.h"

namespace Engine::UI {
namespace {

/// A slant of about 12 degrees, in 16.16 fixed point.
constexpr FT_Matrix kItalicShear{0x10000, 0x3600, 0, 0x10000};

/// A glyph whose outline claims more ems than this is damaged.
constexpr int kMaxEms = 4;

}  // namespace

void Declare(Enum<FontStyle>& e) {
  e.Name("Engine.UI.FontStyle");
  e.Value("Normal", FontStyle::kNormal);
  e.Value("Bold", FontStyle::kBold);
  e.Value("Italic", FontStyle::kItalic);
  e.Value("BoldAndItalic", FontStyle::kBoldAndItalic);
}

FontFace::FontFace(std::string bytes) : bytes_(std::move(bytes)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw Error("FreeType cannot start");
  library_.reset(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
  // FreeType reads from the bytes in place, so they must stay unmoved while the face is open.
  // Members are destroyed in reverse order: the face, then the library, then the bytes.
  if (FT_New_Memory_Face(library, data, std::ssize(bytes_), 0, &face) == 0) {
    face_.reset(face, FT_Done_Face);
  }
  // Measures divide by the units per em, so zero is refused here.
  if (!face_ || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    throw Error("it is not a scalable font");
  }
}

float FontFace::ascent() const { return static_cast<float>(face_->ascender) / face_->units_per_EM; }

float FontFace::line_height() const {
  return static_cast<float>(face_->height) / face_->units_per_EM;
}

float FontFace::Advance(char32_t character) const {
  FT_Fixed advance = 0;
  // Unscaled advances are in font units: 1024 in a font of 2048 units per em gives 0.5.
  FT_Get_Advance(face_.get(), GlyphIndex(character), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face_->units_per_EM;
}

FontFace::Bitmap FontFace::Render(char32_t character, int size, FontStyle style) const {
  const FT_GlyphSlot slot = face_->glyph;
  if (FT_Set_Pixel_Sizes(face_.get(), 0, size) != 0 ||
      FT_Load_Glyph(face_.get(), GlyphIndex(character), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) {
    return {};
  }
  if (Has(style, FontStyle::kBold)) {
    // Outline lengths are in 64ths of a pixel. At size 50 the strength is 0.04 * 64 * 50 = 128, or
    // two pixels, and only sideways.
    FT_Outline_EmboldenXY(&slot->outline, ToInt(kBoldWidth * 64 * static_cast<float>(size)), 0);
  }
  if (Has(style, FontStyle::kItalic)) FT_Outline_Transform(&slot->outline, &kItalicShear);
  const FT_Bitmap& source = slot->bitmap;
  // The size is checked before rendering: at 50 pixels per em, more than 200 either way gives an
  // empty bitmap. `source` is a reference, so after the render it shows the finished picture.
  if (std::cmp_greater(std::max(source.width, source.rows), kMaxEms * size) ||
      FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    return {};
  }
  const int height = static_cast<int>(source.rows);
  Bitmap bitmap{slot->bitmap_left, slot->bitmap_top - height, static_cast<int>(source.width),
                height};
  // FreeType's normal render has its top row first, so reading backwards puts the bottom row
  // first.
  for (int row = height - 1; row >= 0; --row) {
    const uint8_t* first = source.buffer + row * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), first, first + source.width);
  }
  return bitmap;
}

unsigned FontFace::GlyphIndex(char32_t character) const {
  return FT_Get_Char_Index(face_.get(), character);
}

}  // namespace Engine::UI

#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/ui/text/glyph_atlas.h"

namespace Engine::UI {

/// A glyph at one size, in pixels.
struct CharacterInfo {
  /// How far the pen moves on after the glyph, in pixels.
  float advance = 0;
  /// From the pen on the baseline.
  Rect rect;
  /// Where the glyph is in the atlas, as fractions of it.
  Rect uv;
  /// The size in pixels that the glyph was made at.
  int size = 0;
  /// The style, such as bold, that the glyph was made in.
  FontStyle style = FontStyle::kNormal;

  static void Declare(Class<CharacterInfo>& c);
};

/// A typeface with the atlas of the glyphs that have been asked for. Loads from ".ttf", ".ttc" and
/// ".otf" files.
class Font : public Asset {
 public:
  /// Sizes are taken as at least 1 and at most this.
  static constexpr int kMaxSize = 500;

  /// Throws when the bytes of the file `path` are not a font.
  Font(std::string bytes, const std::string& path);

  /// The engine's own, with Latin and Chinese glyphs; none, after one error, when it is missing.
  static Shared<Font> Default();

  const FontFace& face() const { return *face_; }
  const GlyphAtlas& atlas() const { return atlas_; }

  /// In ems; needs no glyph picture.
  float Advance(char32_t character, FontStyle style);

  /// Puts the glyph into the atlas. Its `uv` holds until the atlas changes its version.
  CharacterInfo GetCharacterInfo(char32_t character, int size, FontStyle style = {});
  void RequestCharacters(std::u32string_view text, int size);

  Value Clone() override { return ToValue(*this); }

  static void Declare(Class<Font>& c);

 private:
  std::optional<FontFace> face_;
  GlyphAtlas atlas_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace Engine::UI

#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/textures/texture_2d.h"
#include "platform/ui/text/font_face.h"

namespace Engine::UI {

/// Glyph pictures packed into rows of one white texture. When it is full it grows, and at its
/// largest it starts over; both change its version and every texture coordinate. The coordinate
/// (0, 0) is always clear.
class GlyphAtlas {
 public:
  /// In pixels; `rect` from the pen.
  struct Glyph {
    Rect rect;
    Vector2 place;
  };

  GlyphAtlas() { Reset(kFirstSide); }

  const Shared<Texture2D>& texture() const { return texture_; }
  uint32_t version() const { return version_; }

  const Glyph* Find(uint64_t key) const;
  const Glyph& Add(uint64_t key, const FontFace::Bitmap& bitmap);

  Rect Uv(const Glyph& glyph) const;
  /// Of a spot that is wholly opaque.
  Rect SolidUv() const;

 private:
  static constexpr int kFirstSide = 512;

  void Reset(int side);
  void Grow();
  std::optional<glm::ivec2> Reserve(int width, int height);
  void Paint(glm::ivec2 place, const FontFace::Bitmap& bitmap);

  Shared<Texture2D> texture_ = Make<Texture2D>();
  std::unordered_map<uint64_t, Glyph> glyphs_;
  uint32_t version_ = 0;
  int side_ = 0;
  glm::ivec2 cursor_;
  int row_height_ = 0;
};

}  // namespace Engine::UI

/*
 * Packs glyph pictures into rows from the bottom of a square texture. A glyph's pixel place stays
 * fixed while the atlas grows, and its texture coordinates are worked out from the current side on
 * request. Starting over forgets the glyphs and paints the solid block again before anything else.
 */
#include "platform/ui/text/glyph_atlas.h"

namespace Engine::UI {
namespace {

constexpr int kLargestSide = 4096;
/// Keeps filtering from reaching into a neighbour.
constexpr int kGap = 2;
constexpr int kSolidSide = 4;
constexpr Pixel kClear{255, 255, 255, 0};

}  // namespace

const GlyphAtlas::Glyph* GlyphAtlas::Find(uint64_t key) const {
  const auto found = glyphs_.find(key);
  return found == glyphs_.end() ? nullptr : &found->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::Add(uint64_t key, const FontFace::Bitmap& bitmap) {
  std::optional<glm::ivec2> place;
  // Each turn doubles the side or empties the atlas before trying again, so the loop relies on a
  // bitmap that fits an empty atlas of the largest side.
  while (!(place = Reserve(bitmap.width, bitmap.height))) {
    side_ < kLargestSide ? Grow() : Reset(side_);
  }
  Paint(*place, bitmap);
  const Vector4 box(bitmap.x, bitmap.y, bitmap.width, bitmap.height);
  return glyphs_[key] = {{box.x, box.y, box.z, box.w}, *place};
}

Rect GlyphAtlas::Uv(const Glyph& glyph) const {
  const auto side = static_cast<float>(side_);
  return {glyph.place.x / side, glyph.place.y / side, glyph.rect.width / side,
          glyph.rect.height / side};
}

// The solid block is the first thing reserved after a reset, so it covers pixels 2 to 6 both ways.
// The empty rectangle at its middle, (4, 4), keeps filtering within opaque pixels.
Rect GlyphAtlas::SolidUv() const { return Uv({{}, Vector2(kGap + kSolidSide / 2.0f)}); }

void GlyphAtlas::Reset(int side) {
  glyphs_.clear();
  side_ = side;
  ++version_;
  texture_->Resize(side, side);
  std::ranges::fill(texture_->pixels(), kClear);
  cursor_ = glm::ivec2(kGap);
  row_height_ = 0;
  Paint(*Reserve(kSolidSide, kSolidSide),
        {0, 0, kSolidSide, kSolidSide, std::vector<uint8_t>(kSolidSide * kSolidSide, 255)});
}

void GlyphAtlas::Grow() {
  // Copied before the resize, because the rows have to be laid out again for the wider side.
  // Places and the cursor stay valid; only the coordinates change.
  const std::vector<Pixel> old(texture_->pixels().begin(), texture_->pixels().end());
  const int old_side = std::exchange(side_, side_ * 2);
  ++version_;
  texture_->Resize(side_, side_);
  const std::span<Pixel> pixels = texture_->pixels();
  std::ranges::fill(pixels, kClear);
  for (int y = 0; y < old_side; ++y) std::copy_n(&old[y * old_side], old_side, &pixels[y * side_]);
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(int width, int height) {
  // With a side of 512 and the cursor at 490, a width of 30 needs 522, so a new row starts above
  // the tallest glyph of this one. The cursor stays there even if the height then fails.
  if (cursor_.x + width + kGap > side_) {
    cursor_ = {kGap, cursor_.y + std::exchange(row_height_, 0) + kGap};
  }
  if (cursor_.x + width + kGap > side_ || cursor_.y + height + kGap > side_) return std::nullopt;
  row_height_ = std::max(row_height_, height);
  return std::exchange(cursor_, {cursor_.x + width + kGap, cursor_.y});
}

void GlyphAtlas::Paint(glm::ivec2 place, const FontFace::Bitmap& bitmap) {
  const std::span<Pixel> pixels = texture_->pixels();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      pixels[(place.y + y) * side_ + place.x + x].a = bitmap.coverage[y * bitmap.width + x];
    }
  }
  texture_->Apply();
}

}  // namespace Engine::UI

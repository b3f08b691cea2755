#pragma once

#include <gmock/gmock.h>

#include <string>

#include "core/engine.h"
#include "platform/base/files.h"
#include "platform/render/graphics.h"
#include "platform/render/screenshots.h"

namespace Engine {

inline void PrintTo(const Color& c, std::ostream* out) {
  *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

}  // namespace Engine

namespace Tessark {

inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

/// One pixel of the last frame's picture, from the bottom left.
inline Color ScreenPixel(int x, int y) {
  return Screenshots::Read({static_cast<float>(x), static_cast<float>(y), 1, 1})->GetPixel(0, 0);
}

/// A readable copy of any texture, as shaders see it.
inline Shared<Texture2D> ReadBack(const Shared<Texture>& texture) {
  const auto target = Make<RenderTexture>(texture->width(), texture->height());
  Graphics::Blit(texture, target);
  const auto copy = Make<Texture2D>(texture->width(), texture->height());
  const ScopedView view({target});
  copy->ReadPixels({0, 0, copy->size().x, copy->size().y}, 0, 0);
  return copy;
}

/// Writes the last frame's picture to a PNG file, to be looked at.
inline void SaveScreen(const std::string& path) {
  Files::Write(path, Screenshots::Read()->EncodePng());
}

/// Matches a colour whose red, green and blue are each within `margin` of those of `wanted`.
MATCHER_P2(IsColor, wanted, margin, "") {
  const Color off = arg - wanted;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= margin;
}

/// Allows two steps of a byte: one for storing a colour, one for blending it.
inline auto IsColor(const Color& wanted) { return IsColor(wanted, 2.5f / 255); }

}  // namespace Tessark

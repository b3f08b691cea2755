#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace Engine {

/// A colour in one byte per channel.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  /// Each channel is limited to 0 … 1 and rounded.
  static Pixel From(const Color& color);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  /// Reads a PNG or JPEG file's bytes; throws for anything else, and for a side over `max_side`.
  static Image Decode(std::string_view bytes, int max_side);
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality) const;
};

}  // namespace Engine

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/textures/image.h"
#include "platform/render/textures/texture.h"

namespace Engine {

/// The channels that a texture keeps; the others read as 1.
enum class TextureFormat { kRgba32, kArgb32, kRgb24, kAlpha8 };
void Declare(Enum<TextureFormat>& e);

/// A texture whose pixels the host can read and write. Loads from PNG and JPEG files.
class Texture2D : public Texture {
 public:
  /// Starts opaque white.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::kRgba32,
            bool mip_levels = false);
  Texture2D() : Texture2D(1, 1) {}

  /// One white pixel, shared by everything that has no texture of its own.
  static const Shared<Texture2D>& White();

  TextureFormat format() const { return format_; }
  bool has_mip_levels() const { return mip_levels_; }

  /// A position outside the texture is wrapped or clamped by `wrap_mode`.
  Color GetPixel(int x, int y) const;
  /// The colour at `u`, `v`, fractions of the width and height from the lower left, blended
  /// from the four nearest pixels; wrapped or clamped like `GetPixel`.
  Color GetPixelBilinear(float u, float v) const;
  /// A position outside the texture is ignored.
  void SetPixel(int x, int y, const Color& color);

  /// All pixels, in rows from the bottom.
  std::vector<Color> GetPixels() const;
  /// Replaces all pixels, in rows from the bottom, until `Apply` draws them; an error unless
  /// there is one colour for each pixel.
  void SetPixels(const std::vector<Color>& colors);
  /// The same in place, whatever the format; lasts until the size changes.
  std::span<Pixel> pixels();

  /// Makes the changed pixels the ones that are drawn. However often it is called, they are
  /// uploaded once, when the texture is next used.
  void Apply() { changed_ = true; }

  /// From now on, reaching for the pixels throws.
  void MakeUnreadable() { readable_ = false; }
  /// Whether scripts may read and change its pixels; false once it is destroyed.
  bool is_readable() const { return readable_ && IsAlive(); }

  /// Takes a new size, all white.
  void Resize(int width, int height);

  /// Takes the size and pixels of a PNG or JPEG file; throws and stays as it is for other bytes.
  void LoadImage(std::string_view bytes);
  std::string EncodePng() const { return image().EncodePng(); }
  std::string EncodeJpeg(int quality = 75) const { return image().EncodeJpeg(quality); }

  /// Copies an area of the active target (see `Graphics`) to (x, y), as far as it lies in both.
  void ReadPixels(const Rect& area, int x, int y);

  Value Clone() override;

  static void Declare(Class<Texture2D>& c);

 private:
  Sampling Prepare() override;
  void OnDestroy() override;

  /// Throws when the pixels cannot be read.
  const Image& image() const;
  Pixel InFormat(Pixel pixel) const;

  Image image_;
  TextureFormat format_;
  bool mip_levels_;
  bool readable_ = true;
  bool changed_ = true;
};

}  // namespace Engine

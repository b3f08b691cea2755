/*
 * Keeps a texture's pixels in host memory and brings them to the device only when the texture is
 * next used. `SetPixel`, `SetPixels` and `ReadPixels` change just `image_`, and their work is
 * drawn after `Apply` raises `changed_`; `Resize` and `LoadImage` raise it themselves. `Prepare`
 * then uploads the whole image once and lowers the flag. Access to the pixels goes through
 * `image()`, which throws when they cannot be read, while a new size or a loaded file replaces
 * them without asking.
 */
#include "platform/render/textures/texture_2d.h"

#include <GLES3/gl3.h>

#include "platform/assets/asset_source.h"
#include "platform/reflect/list.h"
#include "platform/render/graphics.h"

namespace Engine {
namespace {

constexpr Pixel kWhitePixel{255, 255, 255, 255};

struct WhiteTexture : Service {
  Shared<Texture2D> texture;
};

// Brings a position into 0 … size - 1, for a positive size. With size 4, position -1 becomes 0
// when clamped and 3 when wrapped, and position 5 becomes 3 or 1.
int Wrap(int64_t position, int size, TextureWrap mode) {
  if (mode == TextureWrap::kClamp)
    return static_cast<int>(std::clamp<int64_t>(position, 0, size - 1));
  // The remainder of a negative number is negative or zero in C++, so the size is added and the
  // remainder taken again.
  return static_cast<int>((position % size + size) % size);
}

/// One axis of a copy from `from` in the source to `to` in the destination, cut to both.
struct Stretch {
  // Drops what lies before either start, then what lies past either end. From -2 to 3 with length
  // 10, source size 6 and destination size 8, `skipped` is 2 and `end` is min(10, 8, 5) = 5, so 3
  // pixels go from 0 to 5.
  Stretch(int64_t from, int64_t to, int64_t length, int source_size, int destination_size) {
    const int64_t skipped = std::max({int64_t{0}, -from, -to});
    const int64_t end = std::min({length, source_size - from, destination_size - to});
    // Without an overlap, or with a negative length, the count stays 0 and the copy loops do
    // nothing.
    if (end <= skipped) return;
    source = static_cast<int>(from + skipped);
    destination = static_cast<int>(to + skipped);
    count = static_cast<int>(end - skipped);
  }

  int source = 0;
  int destination = 0;
  int count = 0;
};

Shared<HostObject> LoadTexture(AssetSource& source, const std::string& path) {
  const std::string bytes = source.Read(path);
  const Shared<Texture2D> texture = Make<Texture2D>();
  try {
    texture->LoadImage(bytes);
  } catch (const Error& failure) {
    // The decoder is given only bytes, so the path is put in front of its message here.
    throw Error("{}: {}", path, failure.what());
  }
  return texture;
}

}  // namespace

void Declare(Enum<TextureFormat>& e) {
  e.Name("Engine.TextureFormat");
  e.Value("Rgba32", TextureFormat::kRgba32);
  e.Value("Argb32", TextureFormat::kArgb32);
  e.Value("Rgb24", TextureFormat::kRgb24);
  e.Value("Alpha8", TextureFormat::kAlpha8);
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mip_levels)
    : format_(format), mip_levels_(mip_levels) {
  Resize(width, height);
}

const Shared<Texture2D>& Texture2D::White() {
  Shared<Texture2D>& white = Use<WhiteTexture>().texture;
  // The shared texture can be destroyed like any other; the next call then puts a new one in its
  // place.
  if (!white || !white->IsAlive()) white = Make<Texture2D>();
  return white;
}

const Image& Texture2D::image() const {
  if (!is_readable()) throw Error("the pixels of the texture \"{}\" cannot be read", name());
  return image_;
}

std::span<Pixel> Texture2D::pixels() {
  // Called for its check alone. The span points into `image_`, so `LoadImage` ends its life too,
  // even when the size stays the same.
  image();
  return image_.pixels;
}

// Every format is stored as four bytes, and the format only decides which channels are forced to
// 255. {10, 20, 30, 40} becomes {255, 255, 255, 40} for `kAlpha8` and {10, 20, 30, 255} for
// `kRgb24`; the other two keep it whole.
Pixel Texture2D::InFormat(Pixel pixel) const {
  if (format_ == TextureFormat::kAlpha8) return {255, 255, 255, pixel.a};
  if (format_ == TextureFormat::kRgb24) pixel.a = 255;
  return pixel;
}

Color Texture2D::GetPixel(int x, int y) const {
  const int place = Wrap(y, height(), wrap_mode) * width() + Wrap(x, width(), wrap_mode);
  return image().pixels[place].ToColor();
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // A pixel's colour lies at its centre.
  const Vector2 point = Vector2(u, v) * size() - 0.5f;
  // With width 4, u = 0.5 gives point 1.5, so pixels 1 and 2 count half each. At u = 0 the point
  // is -0.5 and the corner -1: wrapping blends the last pixel with the first, clamping takes pixel
  // 0 twice.
  const Vector2 corner = glm::floor(point);
  const Vector2 share = point - corner;
  const int x = Wrap(ToInt(corner.x), width(), wrap_mode);
  const int y = Wrap(ToInt(corner.y), height(), wrap_mode);
  // Widened before the 1 is added, so that the sum cannot overflow an int.
  const int next_x = Wrap(ToInt<int64_t>(corner.x) + 1, width(), wrap_mode);
  const int next_y = Wrap(ToInt<int64_t>(corner.y) + 1, height(), wrap_mode);
  return Lerp(Lerp(GetPixel(x, y), GetPixel(next_x, y), share.x),
              Lerp(GetPixel(x, next_y), GetPixel(next_x, next_y), share.x), share.y);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  pixels()[y * width() + x] = InFormat(Pixel::From(color));
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> colors(image().pixels.size());
  std::ranges::transform(image_.pixels, colors.begin(), &Pixel::ToColor);
  return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  // `pixels()` checks for readability and the count is compared before anything is written, so an
  // error leaves the old pixels whole.
  if (colors.size() != pixels().size()) {
    throw Error("{} colours do not fill a texture of {} x {}", colors.size(), width(), height());
  }
  std::ranges::transform(colors, image_.pixels.begin(),
                         [this](const Color& color) { return InFormat(Pixel::From(color)); });
}

void Texture2D::Resize(int width, int height) {
  SetSize(width, height);
  // The leading size_t keeps the product of the sides from being computed as an int.
  image_ = {width, height, std::vector(size_t{1} * width * height, kWhitePixel)};
  changed_ = true;
}

void Texture2D::LoadImage(std::string_view bytes) {
  // Decoding comes before any member is touched, so bytes that cannot be decoded leave the texture
  // as it was.
  Image loaded = Image::Decode(bytes, kMaxSide);
  SetSize(loaded.width, loaded.height);
  image_ = std::move(loaded);
  // The decoded pixels do not pass through `InFormat`, so the format has to be one that keeps all
  // four channels.
  format_ = TextureFormat::kRgba32;
  changed_ = true;
}

void Texture2D::ReadPixels(const Rect& area, int x, int y) {
  image();
  RenderTexture& source = *Graphics::target();
  if (source.format() != RenderTextureFormat::kDefault) {
    // Only bytes can be read back on every device.
    const TemporaryTexture bytes(source.width(), source.height());
    // The copy has the size of the source, so `area` keeps its meaning. The nested call asks for
    // the active target again and has to find the copy there, which is why `view` must outlive it.
    Graphics::Blit(Share(source), bytes.get());
    const ScopedView view({bytes.get()});
    return ReadPixels(area, x, y);
  }
  const Stretch columns(ToInt(area.x), x, ToInt(area.width), source.width(), width());
  const Stretch rows(ToInt(area.y), y, ToInt(area.height), source.height(), height());
  std::vector<Pixel> read(size_t{1} * columns.count * rows.count);
  source.BindAsTarget();
  // A pixel takes four bytes, which suits GL's default row alignment, so the rows arrive without
  // padding, as the index into `read` expects.
  glReadPixels(columns.source, rows.source, columns.count, rows.count, GL_RGBA, GL_UNSIGNED_BYTE,
               read.data());
  for (int row = 0; row < rows.count; ++row) {
    for (int column = 0; column < columns.count; ++column) {
      image_.pixels[(rows.destination + row) * width() + columns.destination + column] =
          InFormat(read[row * columns.count + column]);
    }
  }
}

Value Texture2D::Clone() {
  const Shared<Texture2D> copy = Make<Texture2D>(width(), height(), format_, mip_levels_);
  // Throws for a texture that cannot be read. The copy starts out marked as changed, so it draws
  // even those pixels that the original has not applied yet.
  copy->image_ = image();
  copy->set_name(name());
  copy->filter_mode = filter_mode;
  copy->wrap_mode = wrap_mode;
  return ToValue(copy);
}

Texture::Sampling Texture2D::Prepare() {
  if (!texture_) {
    NewDeviceTexture();
    // A new device texture is empty, so the pixels must go up even if they have not changed since
    // the last upload.
    changed_ = true;
  }
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  if (std::exchange(changed_, false)) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.pixels.data());
    // The smaller levels derive from the full image, so each upload makes them anew.
    if (mip_levels_) glGenerateMipmap(GL_TEXTURE_2D);
    ++Use<DrawCounters>().texture_uploads;
  }
  return mip_levels_ ? Sampling::kMipLevels : Sampling::kPlain;
}

void Texture2D::OnDestroy() {
  // Gives up the large pixel buffer at once. If the texture is used after this, `Prepare` builds a
  // device texture from the one white pixel.
  Resize(1, 1);
  texture_ = {};
}

void Texture2D::Declare(Class<Texture2D>& c) {
  c.Name("Engine.Texture2D").Base<Texture>();
  c.LoadsFrom({".png", ".jpg", ".jpeg"}, LoadTexture);
  c.Constructor<int, int>();
  c.Constructor<int, int, TextureFormat, bool>();
  // Setting the size turns all pixels white, and `SetPixels` wants a matching count, so the size
  // has to be set before the pixels.
  c.Property(
      "size", [](Texture2D& self) { return self.size(); },
      [](Texture2D& self, Vector2 size) { self.Resize(ToInt(size.x), ToInt(size.y)); }, kAuthored);
  c.Property<&Texture2D::GetPixels, &Texture2D::SetPixels>("pixels", kAuthored);
  c.Property<&Texture2D::format>("format", kScripted);
  c.Property<&Texture2D::is_readable>("is_readable", kScripted);
  c.Method<&Texture2D::GetPixel>("GetPixel");
  c.Method<&Texture2D::GetPixelBilinear>("GetPixelBilinear");
  c.Method<&Texture2D::SetPixel>("SetPixel");
  c.Method<&Texture2D::GetPixels>("GetPixels");
  c.Method<&Texture2D::SetPixels>("SetPixels");
  c.Method<&Texture2D::ReadPixels>("ReadPixels");
  c.Method<&Texture2D::Apply>("Apply");
  c.Method("LoadImage", [](Texture2D& self, Bytes bytes) { self.LoadImage(ToText(bytes)); });
  /// The pixels as a PNG file.
  c.Method("EncodePng", [](Texture2D& self) { return ToBytes(self.EncodePng()); });
  /// The pixels as a JPEG file of `quality` 1 … 100, where a number beyond is taken as the
  /// nearest end.
  c.Method("EncodeJpeg",
           [](Texture2D& self, int quality) { return ToBytes(self.EncodeJpeg(quality)); });
}

}  // namespace Engine

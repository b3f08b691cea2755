/*
 * Converts between PNG or JPEG bytes and `Image` with the help of SDL_image. `Decode` checks the
 * size that the file claims before it lets SDL decode anything. Both encoders go through `Encode`,
 * which copies the pixels to a surface and collects the output in a string. Rows are turned over
 * in both directions, as SDL starts at the top and `Image` at the bottom.
 */
#include "platform/render/textures/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/numbers.h"
#include "platform/math/vector.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Throws on null, so the callers can use the surface without a check; it is freed when it goes out
// of scope, also on an exception.
Surface Own(SDL_Surface* surface) {
  if (!surface) throw Error("not a readable image: {}", SDL_GetError());
  return {surface, SDL_FreeSurface};
}

/// SDL's rows run from the top.
std::byte* RowFromBottom(const SDL_Surface& surface, int y) {
  // Rows are `pitch` bytes apart, which can be more than the pixels take up. In an image 4 rows
  // high, y = 0 is at 3 * pitch.
  return static_cast<std::byte*>(surface.pixels) + ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

// The cast to an unsigned byte stops values from 0x80 up from extending their sign into the higher
// bits: FF D8 gives 0xFFD8.
uint32_t BigEndian(std::string_view bytes, size_t place, size_t length) {
  if (place + length > bytes.size()) throw Error("not a readable image: it is cut short");
  uint32_t number = 0;
  for (const char byte : bytes.substr(place, length)) {
    number = number << 8 | static_cast<uint8_t>(byte);
  }
  return number;
}

/// Read before decoding, since a file of a few bytes can claim gigabytes of pixels.
uint32_t ClaimedLongerSide(std::string_view bytes) {
  // A PNG starts with 8 signature bytes and the 8-byte head of its first chunk, so the width is at
  // 16 and the height at 20.
  if (bytes.starts_with("\x89PNG")) {
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  }
  if (!bytes.starts_with("\xFF\xD8")) throw Error("not a PNG or JPEG image");
  for (size_t place = 2;;) {
    const uint32_t marker = BigEndian(bytes, place, 2);
    // Frame headers, which hold the size, have markers in this range; FFC4 and FFCC share it but
    // hold tables. Marker, length and sample precision take 5 bytes before the height.
    if (marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFCC) {
      return std::max(BigEndian(bytes, place + 5, 2), BigEndian(bytes, place + 7, 2));
    }
    const bool is_filling = marker == 0xFFFF;
    // A segment's length counts its own 2 bytes but not the marker's: from place 2, a length of 16
    // leads to place 20. The place grows on every pass, so the loop ends at a frame header or at
    // the error for a file cut short.
    place += is_filling ? 1 : 2 + BigEndian(bytes, place + 2, 2);
  }
}

template <class Save>
std::string Encode(const Image& image, const Save& save) {
  // RGBA32 stores the bytes as r, g, b, a on any machine, which is the layout of `Pixel`, so whole
  // rows can be copied.
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(RowFromBottom(*surface, y), &image.pixels[y * image.width],
                image.width * sizeof(Pixel));
  }
  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.seek = [](SDL_RWops*, Sint64, int) { return Sint64{0}; };
  // Appends to the string behind `data1`; returning `count` tells SDL that all of it was written.
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    auto& written = *static_cast<std::string*>(self->hidden.unknown.data1);
    written.append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (save(surface.get(), &sink) != 0) throw Error("cannot encode an image: {}", SDL_GetError());
  return bytes;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
  const auto byte = [](float channel) { return ToInt<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Image Image::Decode(std::string_view bytes, int max_side) {
  if (std::cmp_greater(ClaimedLongerSide(bytes), max_side)) {
    throw Error("the image has a side of more than {} pixels", max_side);
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), ToInt(bytes.size()));
  const Surface decoded = Own(IMG_Load_RW(source, /*freesrc=*/1));
  const Surface surface = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Image image{surface->w, surface->h, std::vector<Pixel>(size_t{1} * surface->w * surface->h)};
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.pixels[y * image.width].r, RowFromBottom(*surface, y),
                image.width * sizeof(Pixel));
  }
  return image;
}

std::string Image::EncodePng() const {
  return Encode(*this, [](SDL_Surface* s, SDL_RWops* sink) { return IMG_SavePNG_RW(s, sink, 0); });
}

std::string Image::EncodeJpeg(int quality) const {
  return Encode(*this, [quality](SDL_Surface* s, SDL_RWops* sink) {
    return IMG_SaveJPG_RW(s, sink, 0, std::clamp(quality, 1, 100));
  });
}

}  // namespace Engine

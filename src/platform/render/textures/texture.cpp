/*
 * Holds what all textures share: the limits on their size and the way they are bound. `Bind` first
 * lets the subclass bring its copy up to date through `Prepare`, then sets the sampling modes on
 * the texture that this left bound.
 */
#include "platform/render/textures/texture.h"

#include <GLES3/gl3.h>

namespace Engine {

void Declare(Enum<FilterMode>& e) {
  e.Name("Engine.FilterMode");
  e.Value("Point", FilterMode::kPoint);
  e.Value("Bilinear", FilterMode::kBilinear);
}

void Declare(Enum<TextureWrap>& e) {
  e.Name("Engine.TextureWrap");
  e.Value("Repeat", TextureWrap::kRepeat);
  e.Value("Clamp", TextureWrap::kClamp);
}

void Texture::Bind() {
  const Sampling sampling = Prepare();
  const std::pair modes(filter_mode, wrap_mode);
  // Skips the OpenGL calls while the modes are unchanged. An empty `applied_modes_` equals no
  // pair, so a new device texture always gets its modes.
  if (std::exchange(applied_modes_, modes) == modes) return;

  const bool smooth = filter_mode == FilterMode::kBilinear && sampling != Sampling::kPointOnly;
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  const GLint mip_filter = smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  const GLint wrap = wrap_mode == TextureWrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // A mipmap filter reads the smaller levels, so it is chosen only for a copy that has them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling == Sampling::kMipLevels ? mip_filter : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::SetSize(int width, int height) {
  // Both sides are checked before either is stored, so a failed call leaves the old size.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    throw Error("a texture cannot be {} x {}", width, height);
  }
  width_ = width;
  height_ = height;
}

void Texture::NewDeviceTexture() {
  texture_ = DeviceObject(DeviceObject::kTexture);
  // OpenGL keeps these modes in the texture object, and a new one starts with defaults.
  applied_modes_.reset();
  glBindTexture(GL_TEXTURE_2D, texture_.id());
}

void Texture::Declare(Class<Texture>& c) {
  c.Name("Engine.Texture").Base<Asset>();
  c.Property<&Texture::width>("width", kScripted);
  c.Property<&Texture::height>("height", kScripted);
  c.Field<&Texture::filter_mode>("filter_mode");
  c.Field<&Texture::wrap_mode>("wrap_mode");
}

}  // namespace Engine

#pragma once

#include "platform/assets/asset.h"
#include "platform/render/device/device.h"

namespace Engine {

/// How a texture is sampled between its pixels.
enum class FilterMode { kPoint, kBilinear };
void Declare(Enum<FilterMode>& e);

/// What a texture gives outside the range 0 to 1.
enum class TextureWrap { kRepeat, kClamp };
void Declare(Enum<TextureWrap>& e);

/// A picture that shaders can sample. Its origin is bottom left.
class Texture : public Asset {
 public:
  static constexpr int kMaxSide = 8192;

  /// How it is sampled between pixels.
  FilterMode filter_mode = FilterMode::kBilinear;
  /// What is sampled beyond its edges: it repeats or its edge goes on.
  TextureWrap wrap_mode = TextureWrap::kClamp;

  /// The width in pixels.
  int width() const { return width_; }
  /// The height in pixels.
  int height() const { return height_; }
  Vector2 size() const { return Vector2(width_, height_); }

  /// Brings the device's copy up to date and binds it to the active texture unit.
  void Bind();

  static void Declare(Class<Texture>& c);

 protected:
  /// How the device's copy can be filtered.
  enum class Sampling { kPlain, kMipLevels, kPointOnly };

  Texture() = default;

  /// Throws unless each side is from 1 to `kMaxSide`.
  void SetSize(int width, int height);

  /// Leaves `texture_` complete and bound.
  virtual Sampling Prepare() = 0;

  /// Replaces `texture_` with a new, bound one.
  void NewDeviceTexture();

  DeviceObject texture_;

 private:
  int width_ = 1;
  int height_ = 1;
  /// The filter and wrap modes that the device's copy has.
  std::optional<std::pair<FilterMode, TextureWrap>> applied_modes_;
};

}  // namespace Engine

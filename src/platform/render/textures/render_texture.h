#pragma once

#include "platform/render/textures/texture.h"

namespace Engine {

/// The pixel format of a render texture.
enum class RenderTextureFormat {
  /// One byte per channel.
  kDefault,
  /// Half floats where the device can draw into them.
  kHdr,
  /// No colour; shaders sample the depth, 0 … 1, as red.
  kDepth,
};
void Declare(Enum<RenderTextureFormat>& e);

/// A texture that can be drawn into. It is allocated on the device when it is first used.
class RenderTexture : public Texture {
 public:
  /// With `depth_bits` above 0 it has a depth and a stencil buffer.
  RenderTexture(int width, int height, int depth_bits = 0,
                RenderTextureFormat format = RenderTextureFormat::kDefault);
  RenderTexture() : RenderTexture(256, 256, 24) {}

  /// A texture from the pool, with any content. One that is never released is simply freed.
  static Shared<RenderTexture> GetTemporary(
      int width, int height, int depth_bits = 0,
      RenderTextureFormat format = RenderTextureFormat::kDefault);
  /// Ignores a texture that is not on loan from the pool.
  static void ReleaseTemporary(const Shared<RenderTexture>& texture);

  int depth_bits() const { return depth_bits_; }
  /// The layout of its pixels.
  RenderTextureFormat format() const { return format_; }

  /// Allocates the device's copy, cleared, unless it exists.
  void Create();
  /// Whether the device's copy exists.
  bool IsCreated() const { return static_cast<bool>(framebuffer_); }
  /// Frees the device's copy.
  void Release();

  /// Makes it OpenGL's framebuffer, whole and unclipped.
  void BindAsTarget();

  /// Clears the colour if one is given, and with `depth` the depth and the stencil.
  void Clear(std::optional<Color> color, bool depth);

  static void Declare(Class<RenderTexture>& c);

 private:
  Sampling Prepare() override;
  void OnDestroy() override { Release(); }

  void AttachBuffers();

  int depth_bits_;
  RenderTextureFormat format_;
  bool on_loan_ = false;
  DeviceObject framebuffer_;
  DeviceObject depth_buffer_;
};

/// Holds a texture of the pool, and gives it back when it ends or takes another.
class TemporaryTexture {
 public:
  TemporaryTexture() = default;
  explicit TemporaryTexture(Shared<RenderTexture> texture) : texture_(std::move(texture)) {}
  TemporaryTexture(int width, int height, int depth_bits = 0,
                   RenderTextureFormat format = RenderTextureFormat::kDefault)
      : texture_(RenderTexture::GetTemporary(width, height, depth_bits, format)) {}
  TemporaryTexture(TemporaryTexture&&) = default;
  TemporaryTexture& operator=(TemporaryTexture&& other) noexcept;
  ~TemporaryTexture() { RenderTexture::ReleaseTemporary(texture_); }

  const Shared<RenderTexture>& get() const { return texture_; }

 private:
  Shared<RenderTexture> texture_;
};

}  // namespace Engine

/*
 * Manages textures that can be drawn into, together with a pool that lends them out for a short
 * time. The device's objects are made by `Create`, which both drawing (`BindAsTarget`) and
 * sampling (`Prepare`) call first, so a texture that is never used takes no device memory.
 * `GetTemporary` looks for an idle texture of the same shape before it makes one, and
 * `ReleaseTemporary` puts it back. The flag `on_loan_` ties the two together.
 */
#include "platform/render/textures/render_texture.h"

#include <GLES3/gl3.h>

#include "platform/system/time.h"

namespace Engine {
namespace {

/// The temporary textures that are not on loan. One that nobody takes for a while is freed.
struct TexturePool : Service {
  static constexpr int kFramesKept = 30;

  struct Idle {
    Shared<RenderTexture> texture;
    int since_frame;
  };

  // Runs once in each destruction phase. A texture given back in frame 100 is still kept in frame
  // 130 and dropped in frame 131.
  TexturePool() {
    World::Current().Schedule(Phase::kDestruction, [this] {
      std::erase_if(idle, [](const Idle& each) {
        return Time::frame_count() - each.since_frame > kFramesKept;
      });
    });
  }

  std::vector<Idle> idle;
};

// Without float targets, kHdr falls back to 8 bits per channel, where values above 1 are cut off.
GLenum StorageOf(RenderTextureFormat format) {
  if (format == RenderTextureFormat::kDepth) return GL_DEPTH_COMPONENT16;
  const bool floats = format == RenderTextureFormat::kHdr && Device::Require().has_float_targets();
  return floats ? GL_RGBA16F : GL_RGBA8;
}

}  // namespace

void Declare(Enum<RenderTextureFormat>& e) {
  e.Name("Engine.RenderTextureFormat");
  e.Value("Default", RenderTextureFormat::kDefault);
  e.Value("Hdr", RenderTextureFormat::kHdr);
  e.Value("Depth", RenderTextureFormat::kDepth);
}

RenderTexture::RenderTexture(int width, int height, int depth_bits, RenderTextureFormat format)
    : depth_bits_(depth_bits), format_(format) {
  SetSize(width, height);
}

Shared<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth_bits,
                                                  RenderTextureFormat format) {
  auto& idle = Use<TexturePool>().idle;
  const auto found = std::ranges::find_if(idle, [&](const TexturePool::Idle& each) {
    const RenderTexture& t = *each.texture;
    return t.IsAlive() && t.width() == width && t.height() == height &&
           t.depth_bits_ == depth_bits && t.format_ == format;
  });
  Shared<RenderTexture> texture;
  if (found == idle.end()) {
    texture = Make<RenderTexture>(width, height, depth_bits, format);
  } else {
    // The pointer is copied first, since `erase` destroys the entry that `found` refers to.
    texture = found->texture;
    idle.erase(found);
  }
  // The last borrower may have changed these modes, so each loan starts with the same ones.
  texture->filter_mode = FilterMode::kBilinear;
  texture->wrap_mode = TextureWrap::kClamp;
  texture->on_loan_ = true;
  return texture;
}

void RenderTexture::ReleaseTemporary(const Shared<RenderTexture>& texture) {
  // The flag is cleared in the same step that tests it. A second release therefore does nothing,
  // and a texture cannot enter the pool twice and be lent to two borrowers.
  if (!texture || !std::exchange(texture->on_loan_, false)) return;
  // Without a pool the texture is not kept, and lives only as long as others hold it.
  if (TexturePool* pool = existing_service<TexturePool>) {
    pool->idle.push_back({texture, Time::frame_count()});
  }
}

void RenderTexture::Create() {
  if (IsCreated()) return;
  if (!IsAlive()) throw Error("the render texture has been destroyed");
  framebuffer_ = DeviceObject(DeviceObject::kFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  AttachBuffers();
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Empties the handles again, so that `IsCreated` is false and a later call starts afresh.
    Release();
    throw Error("the device has no room for a render texture of {} x {}", width(), height());
  }
  ++Use<DrawCounters>().render_textures_created;
  // `Clear` calls `Create` again through `BindAsTarget`; that call returns at once because
  // `framebuffer_` is already set.
  Clear(Color(), true);
}

void RenderTexture::AttachBuffers() {
  const bool depth_only = format_ == RenderTextureFormat::kDepth;
  // Storage from glTexStorage2D cannot change its size or format, so each allocation needs a new
  // texture.
  NewDeviceTexture();
  glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format_), width(), height());
  glFramebufferTexture2D(GL_FRAMEBUFFER, depth_only ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                         GL_TEXTURE_2D, texture_.id(), 0);
  // A depth texture is its own depth buffer, so `depth_bits_` has no effect on it. For the others
  // any value above 0, be it 16 or 24, gives the same 24-bit depth with 8 bits of stencil.
  if (depth_only || depth_bits_ <= 0) return;
  depth_buffer_ = DeviceObject(DeviceObject::kRenderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_buffer_.id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width(), height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            depth_buffer_.id());
}

// Size, format and depth bits stay, so the next use allocates the texture again, cleared.
void RenderTexture::Release() {
  framebuffer_ = {};
  depth_buffer_ = {};
  texture_ = {};
}

void RenderTexture::BindAsTarget() {
  Create();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  // The viewport and the scissor test are not part of a framebuffer, so they would otherwise stay
  // as the previous target left them.
  glViewport(0, 0, width(), height());
  glDisable(GL_SCISSOR_TEST);
}

void RenderTexture::Clear(std::optional<Color> color, bool depth) {
  BindAsTarget();
  if (color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color->r, color->g, color->b, color->a);
  }
  // glClear obeys the write masks: with depth writes still off from an earlier draw, the old depth
  // would remain. The masks stay open afterwards.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) |
          (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

Texture::Sampling RenderTexture::Prepare() {
  Create();
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  // OpenGL ES does not filter plain depth values linearly; a depth texture set to do so would
  // count as incomplete.
  return format_ == RenderTextureFormat::kDepth ? Sampling::kPointOnly : Sampling::kPlain;
}

void RenderTexture::Declare(Class<RenderTexture>& c) {
  c.Name("Engine.RenderTexture").Base<Texture>();
  c.Constructor<int, int, int>();
  c.Constructor<int, int, int, RenderTextureFormat>();
  c.Property(
      "size", [](RenderTexture& self) { return self.size(); },
      [](RenderTexture& self, Vector2 size) {
        // `SetSize` throws on a bad size before the device's copy is touched. Releasing the copy
        // is what makes the new size take effect, at the next use.
        self.SetSize(ToInt(size.x), ToInt(size.y));
        self.Release();
      },
      kAuthored);
  c.Property<&RenderTexture::depth_bits>("depth_bits", kScripted);
  c.Property<&RenderTexture::format>("format", kScripted);
  c.Method<&RenderTexture::Create>("Create");
  c.Method<&RenderTexture::IsCreated>("IsCreated");
  c.Method<&RenderTexture::Release>("Release");
  c.Static("GetTemporary", [](int width, int height, int depth_bits) {
    return GetTemporary(width, height, depth_bits);
  });
  c.Method<&RenderTexture::ReleaseTemporary>("ReleaseTemporary");
}

TemporaryTexture& TemporaryTexture::operator=(TemporaryTexture&& other) noexcept {
  // Takes the new texture before giving the old one back. A defaulted assignment would just drop
  // the old one, and it would never return to the pool.
  RenderTexture::ReleaseTemporary(std::exchange(texture_, std::move(other.texture_)));
  return *this;
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>

#include "platform/system/world.h"

struct SDL_Window;

namespace Engine {

/// What has been asked of the graphics device since the world began: `Use<DrawCounters>()`.
struct DrawCounters : Service {
  int draw_calls = 0;
  int texture_uploads = 0;
  int mesh_uploads = 0;
  int shader_compiles = 0;
  int render_textures_created = 0;
};

/// The OpenGL ES 3 context: in a window, or off screen when the app is headless. It is set up by
/// the first thing that draws. At the end of every frame it hands the frame's commands to the
/// driver and waits until those of the frame before are done, in a window and headless alike: no
/// present throttles a headless run, and a driver that is never made to finish queues every frame.
class Device : public Service {
 public:
  Device();
  ~Device() override;

  /// Throws the reason when there is no OpenGL.
  static Device& Require();

  /// Whether there is OpenGL; if not, the first call logs the reason.
  static bool IsAvailable();

  SDL_Window* window() const { return window_; }
  bool has_float_targets() const { return has_float_targets_; }

 private:
  friend class DeviceObject;

  bool Open();
  void EndFrame();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string failure_;
  bool failure_logged_ = false;
  bool has_float_targets_ = false;
  /// Signalled when the GPU has done the frame before the current one.
  void* last_frame_done_ = nullptr;
  std::shared_ptr<bool> lifetime_ = std::make_shared<bool>();
};

/// Owns one OpenGL object. It turns false when its device ends, since an asset may outlive that.
class DeviceObject {
 public:
  enum Kind { kTexture, kBuffer, kVertexArray, kFramebuffer, kRenderbuffer, kProgram };

  DeviceObject() = default;
  explicit DeviceObject(Kind kind);
  DeviceObject& operator=(DeviceObject&& other) noexcept;
  ~DeviceObject();

  explicit operator bool() const { return !device_.expired(); }
  unsigned id() const { return id_; }

 private:
  Kind kind_ = kTexture;
  unsigned id_ = 0;
  std::weak_ptr<bool> device_;
};

}  // namespace Engine

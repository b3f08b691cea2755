/*
 * Opens SDL and an OpenGL ES 3 context, paces the frames and owns OpenGL objects by their ids. A
 * Device that fails to open keeps the reason, which Require throws and IsAvailable logs once. A
 * DeviceObject is created through Require, so it needs a working context. It then holds a weak
 * reference to the device's lifetime, which tells its destructor whether there is still a context
 * to delete from.
 */
#include "platform/render/device/device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/system/screen.h"

namespace Engine {
namespace {

/// A frame that the GPU takes longer than this for is not waited for any further.
constexpr std::chrono::nanoseconds kLongestWait = std::chrono::seconds(1);

/// The screen's size, made smaller if the desktop has no room for it.
SDL_Point FirstWindowSize() {
  constexpr double kShareOfDesktop = 0.9;
  // These bounds stand if SDL cannot report the desktop's.
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // One factor for both sides keeps the proportions, and the 1.0 prevents enlarging. A 1920 by
  // 1080 screen on a 1280 by 720 desktop gives 0.6, so a window of 1152 by 648.
  const double scale = std::min({1.0, kShareOfDesktop * desktop.w / Screen::width(),
                                 kShareOfDesktop * desktop.h / Screen::height()});
  return {std::max(1, ToInt(Screen::width() * scale)),
          std::max(1, ToInt(Screen::height() * scale))};
}

/// A driver that is unloaded loses what its globals hold, which a leak check then blames on us.
void KeepLibrariesLoaded() {
  std::vector<std::string> paths;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
      },
      &paths);
  // RTLD_NOLOAD loads nothing new but still adds a reference. The handles are never closed, so the
  // libraries stay when SDL lets go of them.
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

Device::Device() {
  if (!Open()) failure_ = fmt::format("cannot draw with OpenGL ES 3: {}", SDL_GetError());
  if (context_) World::Current().Schedule(Phase::kFrameEnd, [this] { EndFrame(); });
}

Device::~Device() {
  // Deleting the fence needs the context, so it comes first, and the context goes before its
  // window.
  if (last_frame_done_) glDeleteSync(static_cast<GLsync>(last_frame_done_));
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Device::Open() {
  const bool headless = World::Current().launch().headless;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  if (!headless && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    // The constructor reads this text back through SDL_GetError as the reason for the failure.
    SDL_SetError("there is no display; --headless runs without one");
    return false;
  }

  // SDL uses these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  const SDL_Point size = headless ? SDL_Point{1, 1} : FirstWindowSize();
  const std::string title = std::filesystem::path(Application::data_folder()).filename();
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) return false;
  // The context has brought in the driver's libraries by now, so the walk finds them.
  KeepLibrariesLoaded();

  has_float_targets_ = SDL_GL_ExtensionSupported("GL_EXT_color_buffer_float") ||
                       SDL_GL_ExtensionSupported("GL_EXT_color_buffer_half_float");
  glDisable(GL_DITHER);
  return true;
}

void Device::EndFrame() {
  // Waiting for the frame before, not this one, lets the GPU draw while the next frame is made.
  const GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  // The first frame finds no earlier fence and does not wait. The end of frame 3 waits for the
  // fence of frame 2, and deletes it even if the wait timed out.
  if (const auto before = static_cast<GLsync>(std::exchange(last_frame_done_, done))) {
    glClientWaitSync(before, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait.count());
    glDeleteSync(before);
  }
}

Device& Device::Require() {
  Device& device = Use<Device>();
  if (!device.context_) throw Error("{}", device.failure_);
  return device;
}

bool Device::IsAvailable() {
  Device& device = Use<Device>();
  if (device.context_) return true;
  if (!std::exchange(device.failure_logged_, true)) Log::Error("{}", device.failure_);
  return false;
}

DeviceObject::DeviceObject(Kind kind) : kind_(kind), device_(Device::Require().lifetime_) {
  switch (kind) {
    case kTexture:
      glGenTextures(1, &id_);
      break;
    case kBuffer:
      glGenBuffers(1, &id_);
      break;
    case kVertexArray:
      glGenVertexArrays(1, &id_);
      break;
    case kFramebuffer:
      glGenFramebuffers(1, &id_);
      break;
    case kRenderbuffer:
      glGenRenderbuffers(1, &id_);
      break;
    case kProgram:
      id_ = glCreateProgram();
      break;
  }
}

DeviceObject& DeviceObject::operator=(DeviceObject&& other) noexcept {
  // What this object held passes to the other one and is deleted when that ends. The device
  // reference has to travel with the id, since it tells whether the id still stands for anything.
  std::swap(kind_, other.kind_);
  std::swap(id_, other.id_);
  device_.swap(other.device_);
  return *this;
}

DeviceObject::~DeviceObject() {
  // This covers an object that never held anything, and one whose device has ended, where the id
  // went with the context.
  if (!*this) return;
  switch (kind_) {
    case kTexture:
      glDeleteTextures(1, &id_);
      break;
    case kBuffer:
      glDeleteBuffers(1, &id_);
      break;
    case kVertexArray:
      glDeleteVertexArrays(1, &id_);
      break;
    case kFramebuffer:
      glDeleteFramebuffers(1, &id_);
      break;
    case kRenderbuffer:
      glDeleteRenderbuffers(1, &id_);
      break;
    case kProgram:
      glDeleteProgram(id_);
      break;
  }
}

}  // namespace Engine

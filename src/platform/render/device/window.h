#pragma once

#include "platform/math/geometry.h"
#include "platform/system/world.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// The desktop window. It shows each frame's screen image scaled to fit, feeds `Input`, pauses the
/// world while it is hidden, and quits when it is closed. Throws when it cannot be opened.
class Window : public Service {
 public:
  Window();

  /// Handles the events that have arrived. Call it between frames, also while paused.
  void PumpEvents();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int what);
  void Present();

  /// From the window's coordinates, which start top left, to the screen's pixels.
  Vector2 ToScreen(const Vector2& point) const;
  Vector2 size() const;

  SDL_Window* window_;
};

}  // namespace Engine

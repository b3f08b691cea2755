/*
 * Links an SDL window to the engine in both directions. PumpEvents drains SDL's queue, and Handle
 * turns events into calls on Input, World or Application. Present, scheduled for the world's
 * kPresent phase, copies the screen image into the window's framebuffer. Both ways rely on
 * FitScreenInto, so pointer positions are mapped through the same centred area in which the
 * picture appears.
 */
#include "platform/render/device/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/base/guard.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/system/screen.h"

namespace Engine {
namespace {

Vector2 ScreenSize() { return Vector2(Screen::width(), Screen::height()); }

/// The largest area of the screen's shape, centred in `room`.
Rect FitScreenInto(const Vector2& room) {
  // The smaller scale wins, so both sides fit. A 1920 x 1080 screen in a 1000 x 1000 room has
  // scales of about 0.52 and 0.93, which gives a size of 1000 x 562.5 with its corner at (0,
  // 218.75).
  const Vector2 scales = room / ScreenSize();
  const Vector2 size = ScreenSize() * std::min(scales.x, scales.y);
  const Vector2 corner = (room - size) * 0.5f;
  return {corner.x, corner.y, size.x, size.y};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kNamed[] = {
      {SDLK_LEFT, Key::kLeft},      {SDLK_RIGHT, Key::kRight},  {SDLK_UP, Key::kUp},
      {SDLK_DOWN, Key::kDown},      {SDLK_HOME, Key::kHome},    {SDLK_END, Key::kEnd},
      {SDLK_LSHIFT, Key::kShift},   {SDLK_RSHIFT, Key::kShift}, {SDLK_LCTRL, Key::kControl},
      {SDLK_RCTRL, Key::kControl},  {SDLK_LALT, Key::kAlt},     {SDLK_RALT, Key::kAlt},
      {SDLK_KP_ENTER, Key::kReturn}};
  // SDL's codes up to SDLK_DELETE are ASCII values and are cast directly, so `Key` must number
  // those keys alike. Keys without a character have far larger codes and need the table.
  if (code > 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
  for (const auto& [known, key] : kNamed) {
    if (known == code) return key;
  }
  return std::nullopt;
}

void FeedButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) Input::FeedMouseButton(kLeftButton, down);
  if (event.button == SDL_BUTTON_RIGHT) Input::FeedMouseButton(kRightButton, down);
  if (event.button == SDL_BUTTON_MIDDLE) Input::FeedMouseButton(kMiddleButton, down);
}

TouchPhase PhaseOf(const SDL_TouchFingerEvent& event) {
  if (event.type == SDL_FINGERMOTION) return TouchPhase::kMoved;
  return event.type == SDL_FINGERDOWN ? TouchPhase::kBegan : TouchPhase::kEnded;
}

}  // namespace

Window::Window() : window_(Device::Require().window()) {
  // `Input` lets the first finger act as the mouse by itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that gives the window focus arrive as a normal button event too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StartTextInput();
  World::Current().Schedule(Phase::kPresent, [this] { Present(); });
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Guard([&] { Handle(event); });
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit(0);
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event);
    case SDL_MOUSEMOTION:
      return Input::FeedMouseMove(ToScreen(Vector2(event.motion.x, event.motion.y)));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the press counts where it happened even if no motion
      // event came before it.
      Input::FeedMouseMove(ToScreen(Vector2(event.button.x, event.button.y)));
      return FeedButton(event.button);
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return Input::FeedTouch(static_cast<int>(event.tfinger.fingerId), PhaseOf(event.tfinger),
                              ToScreen(Vector2(event.tfinger.x, event.tfinger.y) * size()));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
        Input::FeedKey(*key, event.type == SDL_KEYDOWN);
      }
      return;
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
  }
}

void Window::HandleWindowEvent(int what) {
  if (what == SDL_WINDOWEVENT_HIDDEN || what == SDL_WINDOWEVENT_MINIMIZED) {
    World::Current().SetPaused(true);
  } else if (what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED) {
    World::Current().SetPaused(false);
  }
}

void Window::Present() {
  glm::ivec2 room;
  // On a high-density display this can be larger than the size in window coordinates, which is
  // what mouse events use and `size` returns.
  SDL_GL_GetDrawableSize(window_, &room.x, &room.y);
  const Rect area = FitScreenInto(room);
  RenderTexture& image = *Graphics::ScreenImage();
  image.BindAsTarget();
  // Only the draw binding moves to the window, so the image bound above remains the source that
  // the blit reads.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The mask also limits glClear, so one left by an earlier draw would keep old colours in the
  // bars.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, image.width(), image.height(), ToInt(area.x), ToInt(area.y),
                    ToInt(area.max().x), ToInt(area.max().y), GL_COLOR_BUFFER_BIT, GL_LINEAR);
  SDL_GL_SwapWindow(window_);
}

Vector2 Window::ToScreen(const Vector2& point) const {
  const Rect area = FitScreenInto(size());
  // Flips y, then maps the shown area to the screen. With the 1000 x 1000 window above, (500, 500)
  // becomes (0.5, 0.5) of the area and so (960, 540). Points in the bars land outside the screen.
  return (Vector2(point.x, size().y - point.y) - area.min()) / area.size() * ScreenSize();
}

Vector2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  // A side of 0 would make ToScreen divide by zero.
  return glm::max(size, 1);
}

}  // namespace Engine

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

#include "core/engine.h"

namespace Tessark {

/// Clicks at random places on a Windows desktop, from the A key until the B key.
class ImitateMouseClick : public ScriptComponent {
 public:
  enum MouseEventFlag : uint32_t {
    Move = 0x0001,
    LeftDown = 0x0002,
    LeftUp = 0x0004,
    RightDown = 0x0008,
    RightUp = 0x0010,
    MiddleDown = 0x0020,
    MiddleUp = 0x0040,
    XDown = 0x0080,
    XUp = 0x0100,
    Wheel = 0x0800,
    VirtualDesk = 0x4000,
    Absolute = 0x8000,
  };
  using MouseEvent = void(uint32_t flags, int dx, int dy, uint32_t data, uintptr_t extra_info);

  bool is_open = false;
  float click_interval = 0.5f;
  /// In screen pixels, without the upper bound.
  Vector2 range_x{396, 682};
  Vector2 range_y{200, 1810};

  /// The system's function; while empty, it is looked up at the next click.
  std::function<MouseEvent> mouse_event;

  static void Declare(Class<ImitateMouseClick>& c);

 private:
  void OnUpdate() override;
  int PickCoordinate(const Vector2& range, int screen_side);

  float ticker = 0;
  std::mt19937 random{
      static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())};
};

}  // namespace Tessark

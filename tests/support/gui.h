#pragma once

#include "platform/input/input.h"
#include "platform/system/screen.h"
#include "support/test_app.h"

namespace Tessark {

/// Clicks the immediate GUI at a point from the top left, and runs the frames that this takes.
inline void ClickGui(TestApp& app, const Vector2& point) {
  Input::FeedMouseMove({point.x, static_cast<float>(Screen::height()) - point.y});
  app.RunFrames(2);
  Input::FeedMouseButton(kLeftButton, true);
  Input::FeedMouseButton(kLeftButton, false);
  app.RunFrames(3);
}

}  // namespace Tessark

#pragma once

#include "platform/reflect/declarations.h"
#include "platform/system/world.h"

namespace Engine {

/// The size of the picture that the engine draws, in pixels. A window shows it scaled to fit.
class Screen : public Service {
 public:
  static constexpr int kMaxSide = 8192;

  /// The picture's width in pixels.
  static int width() { return Use<Screen>().width_; }
  /// The picture's height in pixels.
  static int height() { return Use<Screen>().height_; }

  /// Each side is from 1 to `kMaxSide`.
  static void SetResolution(int width, int height);

  static void Declare(Class<Screen>& c);

 private:
  int width_ = World::Current().launch().screen_width;
  int height_ = World::Current().launch().screen_height;
};

}  // namespace Engine

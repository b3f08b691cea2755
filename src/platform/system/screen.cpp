/*
 * Changes and declares the size of the drawn picture, which starts out as the launch size.
 */
#include "platform/system/screen.h"

#include "platform/reflect/class.h"

namespace Engine {

void Screen::SetResolution(int width, int height) {
  // Both sides are checked before either is stored, so a refused size changes nothing.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    throw Error("the screen cannot be {} x {}", width, height);
  }
  Use<Screen>().width_ = width;
  Use<Screen>().height_ = height;
}

void Screen::Declare(Class<Screen>& c) {
  c.Name("Engine.Screen");
  c.Property<&Screen::width>("width");
  c.Property<&Screen::height>("height");
  c.Method<&Screen::SetResolution>("SetResolution");
}

}  // namespace Engine

#pragma once

#include <string_view>

#include "platform/reflect/class.h"
#include "platform/system/world.h"

namespace Engine {

/// The immediate-mode GUI, for the GUI pass only. Its rectangles are screen pixels from the top
/// left. The colour and the font size go back to their defaults in every frame.
class Gui : public Service {
 public:
  Gui();

  /// Of the text.
  static Color color() { return Use<Gui>().color_; }
  static void set_color(const Color& color) { Use<Gui>().color_ = color; }
  /// The size of the immediate GUI's text, in pixels.
  static float font_size() { return Use<Gui>().font_size_; }
  static void set_font_size(float size);

  /// True in the frame in which a click on it ends.
  static bool Button(const Rect& place, std::string_view label);
  /// Writes `text` in `place` for this frame, in the GUI's colour and size.
  static void Label(const Rect& place, std::string_view text);

  /// A label below the last one of this kind, from the top left of the screen.
  static void Line(std::string_view text);

  static void Declare(Class<Gui>& c);

 private:
  static constexpr float kDefaultFontSize = 24;

  Color color_ = kWhite;
  float font_size_ = kDefaultFontSize;
  float next_line_y_ = 0;
};

}  // namespace Engine

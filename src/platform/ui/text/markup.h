#pragma once

#include <string_view>
#include <vector>

#include "platform/render/textures/image.h"
#include "platform/ui/text/font_face.h"

namespace Engine::UI {

/// A character with its look.
struct StyledCharacter {
  /// Stands for a <quad> tag; no character has this code.
  static constexpr char32_t kQuad = 0x110000;

  char32_t code = 0;
  int size = 0;
  FontStyle style = FontStyle::kNormal;
  Pixel color;
  /// A quad's width as a multiple of its size.
  float quad_width = 1;
};

/// The characters of a UTF-8 text, starting with the look of `plain`. With `rich`, these tags
/// change the look, and anything else between angle brackets is text:
///
///   <b>  <i>  <size=40>  <color=#rrggbb>  (also #rgb, with alpha, and a few names), each closed by
///   </b> and so on;  <quad size=40 width=1.5>, a filled box.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, StyledCharacter plain, bool rich);

}  // namespace Engine::UI

#pragma once

#include <string>
#include <vector>

#include "core/engine.h"
#include "platform/ui/text/font.h"

namespace Tessark {

/// One UTF-16 unit of a text and its glyph.
struct XCharacterInfo {
  /// One UTF-16 unit. Half a surrogate pair has no UTF-8, and is the replacement character.
  std::string ch;
  /// Its glyph in the font: its size, advance and place in the atlas.
  UI::CharacterInfo characterInfo;

  static void Declare(Class<XCharacterInfo>& c);
};

/// Reads the glyphs of texts, for scripts that lay text out themselves.
class FontUtil : public ScriptComponent {
 public:
  /// The glyph of each UTF-16 unit of the text.
  static std::vector<XCharacterInfo> GetCharacterInfos(std::string_view text, UI::Font& font,
                                                       int fontsize);

  static void Declare(Class<FontUtil>& c);
};

}  // namespace Tessark

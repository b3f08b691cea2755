/*
 * Splits a text into UTF-16 units, requests all their glyphs from the font in one go, and then
 * returns one entry for each unit in the text's order.
 */
#include "ui/text/font_util.h"

#include "platform/base/utf8.h"

namespace Tessark {

std::vector<XCharacterInfo> FontUtil::GetCharacterInfos(std::string_view text, UI::Font& font,
                                                        int fontsize) {
  std::u32string units;
  for (const char32_t character : DecodeUtf8(text)) {
    const int length = Utf16Length(character);
    // A character outside the 16-bit range adds two replacement characters, so "a" and an emoji
    // give three entries, and indices match those of a UTF-16 string.
    units.append(length, length == 1 ? character : kReplacementCharacter);
  }
  // All of them first: a later glyph can make the atlas grow, which moves the earlier ones.
  font.RequestCharacters(units, fontsize);
  std::vector<XCharacterInfo> infos;
  for (const char32_t unit : units) {
    infos.push_back({EncodeUtf8({&unit, 1}), font.GetCharacterInfo(unit, fontsize)});
  }
  return infos;
}

void XCharacterInfo::Declare(Class<XCharacterInfo>& c) {
  c.Name("XCharacterInfo");
  c.Constructor<>();
  c.Field<&XCharacterInfo::ch>("ch");
  c.Field<&XCharacterInfo::characterInfo>("characterInfo");
}

void FontUtil::Declare(Class<FontUtil>& c) {
  c.Name("FontUtil").Base<ScriptComponent>();
  c.Method<&FontUtil::GetCharacterInfos>("GetCharacterInfos");
}

}  // namespace Tessark

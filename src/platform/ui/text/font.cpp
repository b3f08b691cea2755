/*
 * Answers for advances and glyph pictures from two caches that fill on demand. Advances are kept
 * in ems for each character and need no drawing, while pictures sit in the atlas by character,
 * size and style. A new entry in either comes from the font face.
 */
#include "platform/ui/text/font.h"

#include "platform/assets/asset_source.h"
#include "platform/base/files.h"
#include "platform/base/guard.h"
#include "platform/system/system_font.h"

namespace Engine::UI {
namespace {

struct DefaultFont : Service {
  Shared<Font> font;

  DefaultFont() {
    Guard([this] { font = Make<Font>(Files::Read(kSystemFontFile), kSystemFontFile); });
  }
};

}  // namespace

Font::Font(std::string bytes, const std::string& path) {
  try {
    face_.emplace(std::move(bytes));
  } catch (const Error& failure) {
    throw Error("{}: {}", path, failure.what());
  }
}

Shared<Font> Font::Default() { return Use<DefaultFont>().font; }

float Font::Advance(char32_t character, FontStyle style) {
  // Keyed by the character alone: bold's extra width is added after the lookup, so bold and plain
  // share one entry.
  const auto [known, is_new] = advances_.try_emplace(character);
  if (is_new) known->second = face_->Advance(character);
  return known->second + (Has(style, FontStyle::kBold) ? FontFace::kBoldWidth : 0);
}

CharacterInfo Font::GetCharacterInfo(char32_t character, int size, FontStyle style) {
  size = std::clamp(size, 1, kMaxSize);
  // The size must be clamped first, and the style fits in the low two bits. Size 16 in bold gives
  // 16 * 4 + 1 = 65 in the low half, below the character in the high half.
  const uint64_t key = uint64_t{character} << 32 | size << 2 | static_cast<int>(style);
  const GlyphAtlas::Glyph* glyph = atlas_.Find(key);
  // A glyph that cannot be rendered is stored as an empty picture, so it is not tried again on the
  // next call.
  if (!glyph) glyph = &atlas_.Add(key, face_->Render(character, size, style));
  const float advance = Advance(character, style) * static_cast<float>(size);
  return {advance, glyph->rect, atlas_.Uv(*glyph), size, style};
}

void Font::RequestCharacters(std::u32string_view text, int size) {
  for (const char32_t character : text) GetCharacterInfo(character, size);
}

void CharacterInfo::Declare(Class<CharacterInfo>& c) {
  c.Name("Engine.UI.CharacterInfo");
  c.Field<&CharacterInfo::advance>("advance");
  c.Field<&CharacterInfo::rect>("rect");
  c.Field<&CharacterInfo::uv>("uv");
  c.Field<&CharacterInfo::size>("size");
  c.Field<&CharacterInfo::style>("style");
}

void Font::Declare(Class<Font>& c) {
  c.Name("Engine.UI.Font").Base<Asset>();
  c.LoadsFrom({".ttf", ".ttc", ".otf"},
              [](AssetSource& source, const std::string& path) -> Shared<HostObject> {
                return Make<Font>(source.Read(path), path);
              });
  c.Property<&Font::Default>("default");
}

}  // namespace Engine::UI

#include "platform/ui/text/text_graphic.h"

namespace Engine::UI {

void TextGraphic::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

float TextGraphic::preferred_width() const {
  const float unlimited = std::numeric_limits<float>::infinity();
  return font ? TextLayout(text_, *this, color(), unlimited).size().x : 0;
}

float TextGraphic::preferred_height() const {
  return font ? TextLayout(text_, *this, color(), rect_transform().rect().width).size().y : 0;
}

void TextGraphic::OnPopulateMesh(VertexBuffer& mesh) {
  built_ = *this;
  if (!font) return;
  // Taken first, so that a text which itself outgrows the atlas is built again.
  built_atlas_ = font->atlas().version();
  const Rect& box = rect_transform().rect();
  TextLayout(text_, *this, color(), box.width).AddQuads(box, pixels_per_unit(), mesh);
}

bool TextGraphic::IsMeshStale() const {
  return built_ != *this || (font && font->atlas().version() != built_atlas_);
}

void TextGraphic::Declare(Class<TextGraphic>& c) {
  using T = TextGraphic;
  c.Name("Engine.UI.TextGraphic").Base<Graphic>();
  c.Property<&T::text, &T::set_text>("text", kScripted);
  // A scene file gives the text as it is shown, past whatever a subclass does on assignment.
  c.Field<&T::text_>("text", kAuthored);
  c.Field<&T::font>("font");
  c.Field<&T::font_size>("font_size");
  c.Field<&T::font_style>("font_style");
  c.Field<&T::alignment>("alignment");
  c.Field<&T::line_spacing>("line_spacing");
  c.Field<&T::rich_text>("rich_text");
  c.Field<&T::wrap>("wrap");
  c.Field<&T::truncate>("truncate");
  c.Property<&T::preferred_width>("preferred_width");
  c.Property<&T::preferred_height>("preferred_height");
}

}  // namespace Engine::UI

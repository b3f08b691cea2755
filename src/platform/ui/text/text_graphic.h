#pragma once

#include <string>

#include "platform/ui/graphics/graphic.h"
#include "platform/ui/text/text_layout.h"

namespace Engine::UI {

/// What the kinds of text have in common: UTF-8 with mark-up, laid out in the rectangle. The mesh
/// has four vertices per quad of `TextLayout`, in the order of the text. Without a font it is
/// empty.
class TextGraphic : public Graphic, public TextSettings {
 public:
  /// The text, UTF-8 with mark-up; setting it rebuilds the mesh in the next UI rebuild.
  const std::string& text() const { return text_; }
  virtual void set_text(std::string text);

  /// These are the size that the text needs, in units of the canvas: its width without wrapping,
  /// and its height at the rectangle's width.
  float preferred_width() const;
  float preferred_height() const;

  Shared<Texture> MainTexture() const override { return font ? font->atlas().texture() : nullptr; }

  static void Declare(Class<TextGraphic>& c);

 protected:
  TextGraphic() = default;

  void OnPopulateMesh(VertexBuffer& mesh) override;

 private:
  bool IsMeshStale() const override;

  std::string text_;
  TextSettings built_;
  uint32_t built_atlas_ = 0;
};

}  // namespace Engine::UI

/*
 * Declares the label under its full name, adding no fields of its own.
 */
#include "platform/ui/text/text_mesh_label.h"

namespace Engine::UI {

void TextMeshLabel::Declare(Class<TextMeshLabel>& c) {
  c.Name("Engine.UI.TextMeshLabel").Base<TextGraphic>();
}

}  // namespace Engine::UI

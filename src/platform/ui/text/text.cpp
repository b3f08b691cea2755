/*
 * Names the type for reflection and leaves its behaviour to the base.
 */
#include "platform/ui/text/text.h"

namespace Engine::UI {

void Text::Declare(Class<Text>& c) { c.Name("Engine.UI.Text").Base<TextGraphic>(); }

}  // namespace Engine::UI

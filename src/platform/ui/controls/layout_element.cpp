/*
 * Registers the flag that tells scripts to leave an element out of a layout.
 */
#include "platform/ui/controls/layout_element.h"

namespace Engine::UI {

void LayoutElement::Declare(Class<LayoutElement>& c) {
  c.Name("Engine.UI.LayoutElement").Base<ScriptComponent>();
  c.Field<&LayoutElement::ignore_layout>("ignore_layout");
}

}  // namespace Engine::UI

/*
 * Registers ToggleAnim by name, with its animator reference and the handler that a scene file
 * binds.
 */
#include "ui/widgets/toggle_anim.h"

namespace Tessark {

void ToggleAnim::Declare(Class<ToggleAnim>& c) {
  c.Name("ToggleAnim").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&ToggleAnim::animator>("animator", kAuthored);
  c.Method<&ToggleAnim::OnToggle>("OnToggle", kHidden);
}

}  // namespace Tessark

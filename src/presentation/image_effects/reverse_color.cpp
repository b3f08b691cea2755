/*
 * Exposes the switch and the material to scripts; the inherited OnImage asks IsOn before it draws.
 */
#include "presentation/image_effects/reverse_color.h"

namespace Tessark {

void ReverseColor::Declare(Class<ReverseColor>& c) {
  c.Name("Tessark.ReverseColor").Base<ScriptComponent>();
  c.Field<&ReverseColor::effectEnable>("effectEnable");
  c.Field<&ReverseColor::material>("material");
}

}  // namespace Tessark

/*
 * Registers `EmptyRaycast` as a graphic, adding no script members.
 */
#include "ui/masks/empty_raycast.h"

namespace Tessark {

void EmptyRaycast::Declare(Class<EmptyRaycast>& c) { c.Name("EmptyRaycast").Base<UI::Graphic>(); }

}  // namespace Tessark

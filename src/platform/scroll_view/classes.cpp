/*
 * Registers the scroller, the cell base and the virtualised view with the reflection system.
 */
#include "platform/scroll_view/classes.h"

#include "platform/scroll_view/scroller.h"
#include "platform/scroll_view/virtual_scroll_view.h"

namespace Engine::UI {

void RegisterScrollViewClasses() {
  Register<Scroller>();
  Register<ScrollCell>();
  Register<VirtualScrollView>();
}

}  // namespace Engine::UI

/*
 * Gives one sorting order either to the object's own canvas or to the renderers found on and below
 * it. The start applies only the order; the hiding and showing of lines belongs to
 * SetSortingOrder.
 */
#include "ui/placement/ui_depth.h"

#include "platform/render/renderers/renderer.h"
#include "platform/ui/canvas.h"
#include "presentation/lines/x_line_renderer.h"

namespace Tessark {

void UIDepth::SetSortingOrder(int new_order) {
  order = new_order;
  ApplyOrder();
  if (isUI) return;
  for (const Ref<XLineRenderer>& line : object().GetComponentsInChildren<XLineRenderer>()) {
    // Width 0 hides a line without disabling it, and the original width brings it back.
    line->max_width = order == 0 ? 0 : line->original_max_width;
  }
}

void UIDepth::ApplyOrder() {
  if (isUI) {
    const Ref<UI::Canvas> canvas = object().GetOrAddComponent<UI::Canvas>();
    // Without the override the canvas would sort with its parent canvas and ignore its own order.
    canvas->override_sorting = true;
    canvas->sorting_order = order;
    return;
  }
  for (const Ref<Renderer>& renderer : object().GetComponentsInChildren<Renderer>()) {
    renderer->sorting_order = order;
  }
}

void UIDepth::Declare(Class<UIDepth>& c) {
  c.Name("UIDepth").Base<ScriptComponent>();
  c.Field<&UIDepth::order>("order");
  c.Field<&UIDepth::isUI>("isUI");
  c.Method<&UIDepth::SetSortingOrder>("SetSortingOrder");
}

}  // namespace Tessark

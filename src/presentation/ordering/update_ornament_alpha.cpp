/*
 * Adds a canvas group to the ornament at the start and fades through its alpha, which covers the
 * graphics below it too.
 */
#include "presentation/ordering/update_ornament_alpha.h"

namespace Tessark {

void UpdateOrnamentAlpha::Prepare() {
  canvas_group_comp = parent_obj->AddComponent<UI::CanvasGroup>();
  canvas_group_comp->interactable = false;
  canvas_group_comp->blocks_raycasts = false;
  // Keeps the alpha of groups further up from being multiplied into this one.
  canvas_group_comp->ignore_parent_groups = true;
}

void UpdateOrnamentAlpha::SetAlpha(float alpha) {
  if (canvas_group_comp) canvas_group_comp->alpha = alpha;
}

void UpdateOrnamentAlpha::Declare(Class<UpdateOrnamentAlpha>& c) {
  c.Name("Tessark.UpdateOrnamentAlpha").Base<ScriptComponent>();
  DeclareMembers(c);
  c.Field<&UpdateOrnamentAlpha::canvas_group_comp>("canvas_group_comp", kScripted);
}

}  // namespace Tessark

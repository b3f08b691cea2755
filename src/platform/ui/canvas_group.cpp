/*
 * Answers whether an element takes input or hits by walking from its transform up to the root,
 * stopping at the first running group whose switch is off.
 */
#include "platform/ui/canvas_group.h"

namespace Engine::UI {
namespace {

bool AllGroupsHave(bool CanvasGroup::*setting, const Transform& element) {
  for (const Transform* at = &element; at; at = at->parent().get()) {
    const auto* group = at->object().FindComponent<CanvasGroup>();
    if (!group || !group->IsRunning()) continue;
    if (!(group->*setting)) return false;
    // Comes after the group's own switch is read, so a group that ignores its parents still counts
    // itself.
    if (group->ignore_parent_groups) break;
  }
  return true;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const Transform& element) {
  return AllGroupsHave(&CanvasGroup::interactable, element);
}

bool CanvasGroup::AllowsRaycasts(const Transform& element) {
  return AllGroupsHave(&CanvasGroup::blocks_raycasts, element);
}

void CanvasGroup::Declare(Class<CanvasGroup>& c) {
  c.Name("Engine.UI.CanvasGroup").Base<SwitchableComponent>();
  c.Field<&CanvasGroup::alpha>("alpha");
  c.Field<&CanvasGroup::interactable>("interactable");
  c.Field<&CanvasGroup::blocks_raycasts>("blocks_raycasts");
  c.Field<&CanvasGroup::ignore_parent_groups>("ignore_parent_groups");
}

}  // namespace Engine::UI

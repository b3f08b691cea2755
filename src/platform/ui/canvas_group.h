#pragma once

#include "platform/scene/scene_object.h"

namespace Engine::UI {

/// Fades or locks all UI on and below its object.
class CanvasGroup : public SwitchableComponent {
 public:
  /// The opacity of every graphic below it, 0 … 1, multiplied into their own.
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  bool ignore_parent_groups = false;

  /// Whether every group that applies to the element has this switch on.
  static bool AllowsInteraction(const Transform& element);
  static bool AllowsRaycasts(const Transform& element);

  static void Declare(Class<CanvasGroup>& c);
};

}  // namespace Engine::UI

#pragma once

#include "platform/scene/scene_object.h"

namespace Engine::UI {

/// Fades or locks all UI on and below its object.
class CanvasGroup : public SwitchableComponent {
 public:
  /// The opacity of every graphic below it, 0 … 1, multiplied into their own.
  float alpha = 1;
  /// Whether the controls below it take input; false in any group above, up to one that ignores
  /// its parents, turns them off.
  bool interactable = true;
  /// Whether the graphics below it can be hit by a pointer; false lets the pointer through to what
  /// is behind.
  bool blocks_raycasts = true;
  /// Makes the groups above it count for nothing, in alpha, input and hits, for what is below it.
  bool ignore_parent_groups = false;

  /// Whether every group that applies to the element has this switch on.
  static bool AllowsInteraction(const Transform& element);
  static bool AllowsRaycasts(const Transform& element);

  static void Declare(Class<CanvasGroup>& c);
};

}  // namespace Engine::UI

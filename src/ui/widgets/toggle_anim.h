#pragma once

#include "core/engine.h"
#include "platform/animation/animator.h"

namespace Tessark {

/// Mirrors a toggle into the parameter "is_on" of an animator.
class ToggleAnim : public ScriptComponent {
 public:
  Ref<Animator> animator;

  /// A scene file binds this to the toggle's event.
  void OnToggle(bool is_on) { animator->SetBool("is_on", is_on); }

  static void Declare(Class<ToggleAnim>& c);
};

}  // namespace Tessark

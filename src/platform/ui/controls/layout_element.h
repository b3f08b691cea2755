#pragma once

#include "platform/scene/component.h"

namespace Engine::UI {

/// Tells whatever arranges the children of an element how to treat this one.
class LayoutElement : public ScriptComponent {
 public:
  /// Marks the element as one that a layout leaves out; the scripts read it, since no layout of
  /// the host does.
  bool ignore_layout = false;

  static void Declare(Class<LayoutElement>& c);
};

}  // namespace Engine::UI

#pragma once

#include "core/engine.h"

namespace Tessark {

/// Sets the sorting order of a UI element, or of the renderers on and below its object.
class UIDepth : public ScriptComponent {
 public:
  int order = 0;
  bool isUI = true;

  /// Without `isUI`, the order 0 also hides the animated lines below it; any other shows them.
  void SetSortingOrder(int new_order);

  static void Declare(Class<UIDepth>& c);

 private:
  void OnStart() override { ApplyOrder(); }
  void ApplyOrder();
};

}  // namespace Tessark

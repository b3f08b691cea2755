#pragma once

#include "core/engine.h"

namespace Tessark {

/// Sets the sorting order of a UI element, or of the renderers on and below its object.
class UIDepth : public ScriptComponent {
 public:
  /// The sorting order to set, at the start or by `SetSortingOrder`.
  int order = 0;
  /// Whether the object is a UI element, whose canvas gets the order, rather than an object of
  /// renderers.
  bool isUI = true;

  /// Without `isUI`, the order 0 also hides the animated lines below it; any other shows them.
  void SetSortingOrder(int new_order);

  static void Declare(Class<UIDepth>& c);

 private:
  void OnStart() override { ApplyOrder(); }
  void ApplyOrder();
};

}  // namespace Tessark

#pragma once

#include "core/engine.h"
#include "platform/ui/graphics/mask.h"

namespace Tessark {

/// A mask that lets pointers through inside its rectangle, and stops them around it.
class HoleMask : public UI::Mask {
 public:
  bool IsRaycastLocationValid(const Vector2& sp, Ref<Camera> eventCamera) override;

  static void Declare(Class<HoleMask>& c);
};

}  // namespace Tessark

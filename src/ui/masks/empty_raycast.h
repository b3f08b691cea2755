#pragma once

#include "core/engine.h"
#include "platform/ui/graphics/graphic.h"

namespace Tessark {

/// Catches pointers in its rectangle, and draws nothing.
class EmptyRaycast : public UI::Graphic {
 public:
  static void Declare(Class<EmptyRaycast>& c);

 private:
  void OnPopulateMesh(UI::VertexBuffer&) override {}
};

}  // namespace Tessark

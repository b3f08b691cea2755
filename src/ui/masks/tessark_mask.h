#pragma once

#include "core/engine.h"
#include "platform/ui/graphics/mask.h"

namespace Tessark {

/// A mask that also gives its edges to the materials of the particles and meshes below it, as
/// "_MinX", "_MaxX", "_MinY" and "_MaxY", from -1 to 1 across the screen.
class TessarkMask : public UI::Mask {
 public:
  /// Particles get them on their shared material, so its other users are clipped too.
  void ResetMaskRange();

  static void Declare(Class<TessarkMask>& c);

 private:
  void OnStart() override { ResetMaskRange(); }
};

}  // namespace Tessark

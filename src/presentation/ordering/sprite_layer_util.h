#pragma once

#include "core/engine.h"

namespace Tessark {

/// Puts its object the further back the higher it stands, and its children just in front of it.
class SpriteLayerUtil : public ScriptComponent {
 public:
  /// Added to the depth.
  float floor_heright = 0;
  /// Cleared by `InitSpriteInfo`; only the scripts read it.
  bool reset_info = false;
  /// Whether deeper descendants are spread too, each generation in steps a tenth as large.
  bool recursion = false;
  /// Whether the children are left where they are.
  bool not_change_child = false;
  /// The z step from one child to the next.
  float z_diff = -0.001f;
  /// How much further back each world unit of height puts the object.
  float y_to_z_rate = 2;

  /// Spreads the children's z; also runs when the component starts.
  void InitSpriteInfo();

  static void Declare(Class<SpriteLayerUtil>& c);

 private:
  void OnStart() override { InitSpriteInfo(); }
  void OnLateUpdate() override;

  void Spread(const Transform& parent, float rate) const;
};

}  // namespace Tessark

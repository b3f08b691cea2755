#pragma once

#include "core/engine.h"
#include "platform/ui/graphics/image.h"

namespace Tessark {

/// Feeds an image's dissolve material with values that a clip can animate.
class DissloveUI : public ScriptComponent {
 public:
  float _disslove_degree = 0;
  int _use_bloom = 0;
  float _ThresholdValue = 0;
  Ref<UI::Image> image_comp;

  static void Declare(Class<DissloveUI>& c);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Shared<Material> disslove_ui_mat;
};

}  // namespace Tessark

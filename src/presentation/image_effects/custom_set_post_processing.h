#pragma once

#include "core/engine.h"
#include "platform/render/effects/post_process_profile.h"

namespace Tessark {

/// Sets the bloom of the post-processing volume beside it, from its start on. A change shows only
/// where the profile overrides that parameter.
class CustomSetPostProcessing : public ScriptComponent {
 public:
  /// Sets the bloom's intensity; does nothing without a volume with a bloom.
  void SetIntensity(float value);
  /// Sets the bloom's tint; does nothing without a volume with a bloom.
  void SetColor(const Color& set_color);

  static void Declare(Class<CustomSetPostProcessing>& c);

 private:
  void OnStart() override;
  void OnDestroy() override { post_bloom = nullptr; }

  Shared<BloomSetting> post_bloom;
};

}  // namespace Tessark

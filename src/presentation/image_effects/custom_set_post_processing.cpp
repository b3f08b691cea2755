/*
 * Passes intensity and colour from scripts on to the bloom in the profile of the volume on the
 * same object. OnStart looks the bloom up once, so a setter called before then changes nothing and
 * its value is not kept for later.
 */
#include "presentation/image_effects/custom_set_post_processing.h"

#include "platform/render/effects/post_process_volume.h"

namespace Tessark {

void CustomSetPostProcessing::SetIntensity(float value) {
  if (post_bloom) post_bloom->intensity.value = value;
}

void CustomSetPostProcessing::SetColor(const Color& set_color) {
  if (post_bloom) post_bloom->color.value = set_color;
}

void CustomSetPostProcessing::OnStart() {
  post_bloom = PostProcessVolume::ProfileOf(object()).bloom;
}

void CustomSetPostProcessing::Declare(Class<CustomSetPostProcessing>& c) {
  c.Name("Tessark.CustomSetPostProcessing").Base<ScriptComponent>();
  c.Method<&CustomSetPostProcessing::SetIntensity>("SetIntensity");
  c.Method<&CustomSetPostProcessing::SetColor>("SetColor");
}

}  // namespace Tessark

/*
 * Decides for each camera image whether it is filtered or copied, and lets the subclass fill in
 * the material just before the draw. The clock of a timed filter moves only in FeedValues, so it
 * stands still while images are merely copied.
 */
#include "presentation/image_effects/screen_filter.h"

namespace Tessark {

void ScreenFilter::OnImage(const Shared<RenderTexture>& source,
                           const Shared<RenderTexture>& destination) {
  // Feed can count on a live material, because this returns first without one.
  if (!material || !material->IsAlive() || !IsOn()) return Graphics::Blit(source, destination);
  Feed(*source);
  Graphics::Blit(source, destination, material);
}

void TimedScreenFilter::FeedValues(const Texture& source, std::initializer_list<float> values) {
  constexpr float kLongestTime = 100;
  TimeX += Time::delta_time();
  if (TimeX > kLongestTime) TimeX = 0;
  material->SetFloat("_TimeX", TimeX);
  material->SetVector("_ScreenResolution", Vector4(source.size(), 0, 0));
  for (int number = 1; const float value : values) {
    // The first name carries no number: three values go to "_Value", "_Value2" and "_Value3".
    material->SetFloat(number == 1 ? "_Value" : fmt::format("_Value{}", number), value);
    ++number;
  }
}

void TimedScreenFilter::OnStart() {
  if (!Device::IsAvailable()) set_enabled(false);
}

}  // namespace Tessark

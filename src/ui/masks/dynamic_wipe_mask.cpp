/*
 * Wipes soft-edged stamps into an alpha texture. Points are scaled to pixels and pass through
 * `Wipe`, which records them in a set and draws them at once if the component has started.
 * `OnStart` creates the texture, hands it to the material and draws what was recorded before.
 */
#include "ui/masks/dynamic_wipe_mask.h"

#include "platform/ui/graphics/image.h"

namespace Tessark {
namespace {

/// In pixels: several times across the largest texture.
constexpr float kLongestSegment = 4 * Texture::kMaxSide;

glm::ivec2 Truncated(const Vector2& v) { return {ToInt(v.x), ToInt(v.y)}; }

}  // namespace

// The division is in whole pixels. A stamp 30 wide with a threshold of 5 gives 15 - 5 = 10.
Vector2 DynamicWipeMask::HalfThresholdRadius() const {
  return Vector2(wipeRadius / 2) - static_cast<float>(threshold);
}

void DynamicWipeMask::AddWipePoints(const std::vector<Vector2>& points) {
  for (const Vector2& point : points) AddWipePoint(point);
}

void DynamicWipeMask::AddWipePointsBetweenTwoPoint(const Vector2& start, const Vector2& end) {
  const Vector2 from = TransPointToPixel(start);
  const Vector2 way = Vector2(TransPointToPixel(end)) - from;
  // The longer axis sets the count, so neighbouring stamps are at most a pixel apart on either
  // axis. From (0, 0) to (4, 2) there are 4 steps of (1, 0.5).
  const float steps = std::max(std::abs(way.x), std::abs(way.y));
  if (steps > kLongestSegment) throw Error("a wipe cannot be {} pixels long", steps);
  // The minimum of 1 avoids dividing by zero when both ends fall on the same pixel, which then
  // gets a single stamp.
  const Vector2 step = way / std::max(steps, 1.0f);
  for (float k = 0; k <= steps; ++k) {
    Wipe(Truncated(from + Vector2(std::nearbyint(step.x * k), std::nearbyint(step.y * k))));
  }
}

glm::ivec2 DynamicWipeMask::TransPointToPixel(const Vector2& point) const {
  return Truncated(point * Vector2(textureWidth, textureHeight));
}

Shared<Texture2D> DynamicWipeMask::GenerateProceduralTexture() const {
  return Make<Texture2D>(textureWidth, textureHeight, TextureFormat::kAlpha8);
}

void DynamicWipeMask::WriteWipePointInTexture(glm::ivec2 pixel) {
  const std::span<Pixel> pixels = proceduralTexture->pixels();
  const glm::dvec2 size = proceduralTexture->size();
  const glm::dvec2 half = wipeRadius / 2;
  // Cuts the stamp at the texture's borders. Doubles keep the sums from overflowing for points far
  // outside.
  const glm::ivec2 low = Truncated(glm::clamp(glm::dvec2(pixel) - half, glm::dvec2(), size));
  const glm::ivec2 high = Truncated(glm::clamp(glm::dvec2(pixel) + half, glm::dvec2(), size));
  const Vector2 clear = HalfThresholdRadius();
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      Pixel& texel = pixels[y * proceduralTexture->width() + x];
      if (texel.a == 0) continue;
      // How far the texel lies outside the clear part; zero within it.
      const Vector2 beyond = glm::max(glm::abs(Vector2(x, y) - Vector2(pixel)) - clear, 0.0f);
      // With a clear half of 10, a threshold of 5 and an exponent of 1, a texel 13 to the right of
      // the centre gets 3 / 5 = 0.6.
      const float alpha = std::pow(Magnitude(beyond) / static_cast<float>(threshold), pow);
      // Alpha only ever falls, so overlapping stamps cannot cover again what was wiped. Values
      // above 1 at the corners change nothing.
      if (alpha < texel.ToColor().a) texel.a = Pixel::From({1, 1, 1, alpha}).a;
    }
  }
  proceduralTexture->Apply();
}

void DynamicWipeMask::OnStart() {
  proceduralTexture = GenerateProceduralTexture();
  object().GetComponent<UI::Image>()->material()->SetTexture("_MaskTex", proceduralTexture);
  for (const auto& [x, y] : wipePixels) WriteWipePointInTexture({x, y});
  // Set after the replay; from here on `Wipe` draws directly.
  isStarted = true;
}

void DynamicWipeMask::Wipe(glm::ivec2 pixel) {
  // A pixel that was wiped before is not drawn again, even if the stamp's settings have changed
  // since.
  if (wipePixels.emplace(pixel.x, pixel.y).second && isStarted) WriteWipePointInTexture(pixel);
}

void DynamicWipeMask::Declare(Class<DynamicWipeMask>& c) {
  using T = DynamicWipeMask;
  c.Name("Tessark.DynamicWipeMask").Base<ScriptComponent>();
  c.Field<&T::textureWidth>("textureWidth");
  c.Field<&T::textureHeight>("textureHeight");
  c.Property(
      "wipeRadius", [](T& self) { return Vector2(self.wipeRadius); },
      [](T& self, const Vector2& size) { self.wipeRadius = Truncated(size); });
  c.Field<&T::threshold>("threshold");
  c.Field<&T::pow>("pow");
  c.Property<&T::HalfThresholdRadius>("HalfThresholdRadius");
  c.Method<&T::AddWipePoint>("AddWipePoint");
  c.Method<&T::AddWipePoints>("AddWipePoints");
  c.Method<&T::AddWipePointsBetweenTwoPoint>("AddWipePointsBetweenTwoPoint");
}

}  // namespace Tessark

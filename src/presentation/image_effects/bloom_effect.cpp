/*
 * Shrinks the camera's image to a square, filters it into a first level, derives three smaller
 * blurred levels from that, joins the four in a work texture and draws the source with it to the
 * destination. The steps share one material, and each sets its properties just before the blit
 * that reads them, so their order matters. The temporary textures gather in `rts` while the chain
 * runs.
 */
#include "presentation/image_effects/bloom_effect.h"

#include <bit>

#include "platform/system/screen.h"

namespace Tessark {
namespace {

namespace Uniforms {
const PropertyId kThreshhold = "_Threshhold";
const PropertyId kScaler = "_Scaler";
const PropertyId kCoeff = "coeff";
// Differs from `_Scaler` above only in the case of a letter; the two are set separately.
const PropertyId kBlurDirection = "_scaler";
const PropertyId kLevels[] = {"_MainTex0", "_MainTex1", "_MainTex2", "_MainTex3"};
const PropertyId kBloomTex = "_BloomTex";
}  // namespace Uniforms

}  // namespace

void BloomParams::Declare(Class<BloomParams>& c) {
  c.Name("Tessark.Bloom.Params").Base<HostObject>().MembersWithoutClassTable();
  c.Field<&BloomParams::_Threshhold>("_Threshhold");
  c.Field<&BloomParams::_Scaler>("_Scaler");
  c.Field<&BloomParams::coeff>("coeff");
}

void BloomEffect::InitMaterial(Shared<Material> material) {
  // A material that has been destroyed does not count as set, so it can be replaced.
  if (!HasMaterial()) m_Material = std::move(material);
}

void BloomEffect::SetParameters(float scaler, float threshhold) {
  params()._Scaler = scaler;
  params()._Threshhold = threshhold;
}

Shared<RenderTexture> BloomEffect::Get(int width, int height) {
  // Handed out by value, because a later call may move the entries of `rts`.
  return rts.emplace_back(width, height, 0, RenderTextureFormat::kHdr).get();
}

void BloomEffect::OnEnable() {
  if (m_Shader && !HasMaterial()) InitMaterial(Make<Material>(m_Shader));
}

void BloomEffect::OnImage(const Shared<RenderTexture>& source,
                          const Shared<RenderTexture>& destination) {
  if (!HasMaterial()) return Graphics::Blit(source, destination);
  // Emptied again at the end of the scope, also when a step fails.
  const ScopedValue taken(rts, {});
  Process(source, destination);
}

void BloomEffect::BloomRenderImage(const Shared<RenderTexture>& source,
                                   const Shared<RenderTexture>& destination) {
  const int width = source->width() >> 2;
  const int height = source->height() >> 2;
  if (width == 0 || height == 0) return Graphics::Blit(source, destination);
  // The largest power of two that fits: 1920 by 1080 gives a quarter of 480 by 270 and a side of
  // 256.
  const int side = static_cast<int>(std::bit_floor<unsigned>(std::min(width, height)));

  const Shared<RenderTexture> quarter = Get(width, height);
  Graphics::Blit(source, quarter, m_Material, FirstDownSample);
  const Shared<RenderTexture> work = Get(side, side);
  Graphics::Blit(quarter, work, m_Material, FirstDownSample);

  std::array<Shared<RenderTexture>, 4> levels{Get(side, side)};
  m_Material->SetFloat(Uniforms::kThreshhold, params()._Threshhold);
  m_Material->SetFloat(Uniforms::kScaler, params()._Scaler);
  Graphics::Blit(work, levels[0], m_Material, Filter);
  // The filter has read `work` by now, so it can serve as the scratch texture of this blur.
  Blur(levels[0], work, Blur0);
  levels[1] = Reduce(levels[0], side >> 1, Blur1);
  levels[2] = Reduce(levels[0], side >> 2, Blur2);
  // Starts from the blurred third level and keeps its size, 64 for a side of 256, so the two blurs
  // add up.
  levels[3] = Reduce(levels[2], side >> 2, Blur3);

  m_Material->SetVector(Uniforms::kCoeff, params().coeff);
  for (size_t i = 0; i < levels.size(); ++i)
    m_Material->SetTexture(Uniforms::kLevels[i], levels[i]);
  // There is no source: the four levels reach the pass as material textures. The result may
  // overwrite `work`, whose content is no longer needed.
  Graphics::Blit(nullptr, work, m_Material, Upsample);
  m_Material->SetTexture(Uniforms::kBloomTex, work);
  Graphics::Blit(source, destination, m_Material, Final);
}

void BloomEffect::Blur(const Shared<RenderTexture>& level, const Shared<RenderTexture>& work,
                       Pass pass) {
  // The levels are square, so the screen's longer axis takes shorter steps.
  const Vector2 screen(Screen::width(), Screen::height());
  // On a screen of 1920 by 1080 the step is 0.5625 across and 1 upward.
  m_Material->SetVector(Uniforms::kBlurDirection, {std::min(1.0f, screen.y / screen.x), 0, 0, 0});
  Graphics::Blit(level, work, m_Material, pass);
  m_Material->SetVector(Uniforms::kBlurDirection, {0, std::min(1.0f, screen.x / screen.y), 0, 0});
  Graphics::Blit(work, level, m_Material, pass);
}

Shared<RenderTexture> BloomEffect::Reduce(const Shared<RenderTexture>& from, int side, Pass blur) {
  // Shifting a small side can give 0: a side of 2 shifted by 2 would ask for an empty texture.
  side = std::max(side, 1);
  const Shared<RenderTexture> level = Get(side, side);
  Graphics::Blit(from, level, m_Material, DownSampleDirectly);
  // The scratch texture has the level's own size, so neither blit of the blur rescales the image.
  Blur(level, Get(side, side), blur);
  return level;
}

}  // namespace Tessark

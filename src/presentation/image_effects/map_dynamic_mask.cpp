/*
 * Draws the mask in two stages: m_Material turns _AreaTex into a sharp mask for the two orders,
 * and GaussianBlur shrinks and softens it. The result stays in m_RenderTexture for as long as the
 * image's material shows it. Nothing is drawn until OnStart has found the image, the shader and
 * the picture; orders set before that are stored and go into the first mask.
 */
#include "presentation/image_effects/map_dynamic_mask.h"

#include "platform/ui/graphics/image.h"

namespace Tessark {
namespace {

const PropertyId kMaskTex = "_MaskTex";

}  // namespace

void MapDynamicMask::SetMaskAndGrayOrder(int mask, int gray) {
  // Orders that are already set count as no change, even when another field such as _AreaTex
  // differs from the last build.
  if (mask < 0 || gray < 0 || (mask == _MaskOrder && gray == _GrayOrder)) return;
  _MaskOrder = mask;
  _GrayOrder = gray;
  UpdateMaskRenderTexture();
}

Shared<Material> MapDynamicMask::gaussianMaterial() {
  if (!gaussianBlurMaterial && gaussianBlurShader) {
    gaussianBlurMaterial = Make<Material>(gaussianBlurShader);
  }
  return gaussianBlurMaterial;
}

TemporaryTexture MapDynamicMask::GaussianBlur(TemporaryTexture src) {
  if (downSample < 1) return src;
  // With downSample 2, a 1024 by 512 source shrinks to 512 by 256. The lower bound of 1 keeps a
  // tiny source from ending up with a size of 0.
  const int width = std::max(src.get()->width() / downSample, 1);
  const int height = std::max(src.get()->height() / downSample, 1);
  TemporaryTexture current(width, height);
  Graphics::Blit(src.get(), current.get());

  const Shared<Material> blur = gaussianMaterial();
  // Without a blur shader there is no material, so the loop is skipped and the shrunken copy is
  // the result.
  for (int i = 0; blur && i < std::min(iterations, kMaxIterations); ++i) {
    // With a blurSpread of 0.6, three rounds use the sizes 1, 1.6 and 2.2.
    blur->SetFloat("_BlurSize", 1 + static_cast<float>(i) * blurSpread);
    for (const int pass : {0, 1}) {
      // Each pass reads the texture that the pass before it wrote, so it needs another one to draw
      // into.
      TemporaryTexture next(width, height);
      Graphics::Blit(current.get(), next.get(), blur, pass);
      current = std::move(next);
    }
  }
  return current;
}

void MapDynamicMask::OnStart() {
  const Ref<UI::Image> image = object().GetComponent<UI::Image>();
  if (!image) return;
  imageMaterial = image->material();
  if (!m_Shader || !_AreaTex) return;
  m_Material = Make<Material>(m_Shader);
  // Must be set before the call below, which returns at once without it.
  is_start = true;
  UpdateMaskRenderTexture();
}

void MapDynamicMask::OnDestroy() {
  // The material may have been given another mask since; only the one made here is taken off,
  // before its texture is let go.
  if (is_start && imageMaterial->GetTexture(kMaskTex) == m_RenderTexture.get()) {
    imageMaterial->SetTexture(kMaskTex, nullptr);
  }
  m_RenderTexture = {};
}

void MapDynamicMask::UpdateMaskRenderTexture() {
  if (!is_start || !_AreaTex) return;
  m_Material->SetInt("_MaskOrder", _MaskOrder);
  m_Material->SetInt("_GrayOrder", _GrayOrder);
  TemporaryTexture sharp(_AreaTex->width(), _AreaTex->height());
  Graphics::Blit(_AreaTex, sharp.get(), m_Material);
  m_RenderTexture = GaussianBlur(std::move(sharp));
  imageMaterial->SetTexture(kMaskTex, m_RenderTexture.get());
}

void MapDynamicMask::Declare(Class<MapDynamicMask>& c) {
  c.Name("Tessark.MapDynamicMask").Base<ScriptComponent>();
  c.Field<&MapDynamicMask::_AreaTex>("_AreaTex");
  c.Field<&MapDynamicMask::_MaskOrder>("_MaskOrder");
  c.Field<&MapDynamicMask::_GrayOrder>("_GrayOrder");
  c.Field<&MapDynamicMask::m_Shader>("m_Shader");
  c.Field<&MapDynamicMask::gaussianBlurShader>("gaussianBlurShader");
  c.Field<&MapDynamicMask::iterations>("iterations");
  c.Field<&MapDynamicMask::blurSpread>("blurSpread");
  c.Field<&MapDynamicMask::downSample>("downSample");
  c.Property<&MapDynamicMask::gaussianMaterial>("gaussianMaterial", kScripted);
  c.Method<&MapDynamicMask::SetMaskAndGrayOrder>("SetMaskAndGrayOrder");
}

}  // namespace Tessark

/*
 * Works out where the mask's rectangle lies on the screen and writes its four edges into the
 * materials of the particle systems and meshes below it. The edges are a snapshot taken at the
 * start, so a mask that moves or resizes later needs another ResetMaskRange.
 */
#include "ui/masks/tessark_mask.h"

#include "platform/render/effects/particle_system.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/system/screen.h"
#include "ui/placement/ui_util.h"

namespace Tessark {

void TessarkMask::ResetMaskRange() {
  const Ref<Camera> camera = UIUtil::FindUiCamera();
  const float scale = transform().world_scale().x / UIUtil::FindUiCanvas().world_scale().x;
  const RectRange range = UIUtil::GetRectTransformRange(UI::RectTransform::Of(object()), *camera);
  const float height = UIUtil::design_height;
  // The screen's width in UI units, with the height fixed at 1920: a 1080 by 2400 screen is 864
  // units wide.
  const float width =
      static_cast<float>(Screen::width()) * height / static_cast<float>(Screen::height());
  // Maps 0 … `across` to -1 … 1, then applies the scale: at scale 1, 480 of 1920 units gives 2 *
  // (0.25 - 0.5) = -0.5.
  const auto edge = [scale](float units, float across) {
    return scale * 2 * (units / across - 0.5f);
  };
  const auto clip = [&](const Shared<Material>& material) {
    if (!material) return;
    material->SetFloat("_MinX", edge(range.xmin, width));
    material->SetFloat("_MaxX", edge(range.xmax, width));
    material->SetFloat("_MinY", edge(range.ymin, height));
    material->SetFloat("_MaxY", edge(range.ymax, height));
  };
  for (const Ref<ParticleSystem>& system : object().GetComponentsInChildren<ParticleSystem>(true)) {
    if (const auto* renderer = system->object().FindComponent<Renderer>())
      clip(renderer->shared_material());
  }
  for (const Ref<MeshRenderer>& renderer : object().GetComponentsInChildren<MeshRenderer>(true)) {
    std::ranges::for_each(renderer->materials(), clip);
  }
}

void TessarkMask::Declare(Class<TessarkMask>& c) {
  c.Name("TessarkMask").Base<UI::Mask>();
  c.Method<&TessarkMask::ResetMaskRange>("ResetMaskRange");
}

}  // namespace Tessark

/*
 * Turns the object to the view direction of the camera about to draw it, afresh for each such
 * draw, so several cameras can each see it facing them.
 */
#include "presentation/effects/helpers/effect_billboard.h"

#include "platform/render/camera.h"

namespace Tessark {

void Declare(Enum<EffectBillboard::BillboardType>& e) {
  e.Name("EffectBillboard.BillboardType");
  e.Value("Normal", EffectBillboard::BillboardType::Normal);
  e.Value("Vertical", EffectBillboard::BillboardType::Vertical);
}

void EffectBillboard::OnWillDraw(Camera& camera) {
  Vector3 forward = camera.transform().forward();
  if (type_ == BillboardType::Vertical) forward.y = 0;
  // The offset stands on the right, so it turns the object about its own axes before the camera's
  // heading applies.
  transform().set_rotation(LookRotation(forward) * FromEuler(offset_));
}

void EffectBillboard::Declare(Class<EffectBillboard>& c) {
  c.Name("EffectBillboard").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&EffectBillboard::type_>("type_", kAuthored);
  c.Field<&EffectBillboard::offset_>("offset_", kAuthored);
}

}  // namespace Tessark

/*
 * Moves one float parameter of the materials between two values. `Play` sets the parameter's id
 * from its name before calling the base, whose first step already uses it.
 */
#include "presentation/effects/animations/effect_material_anim.h"

namespace Tessark {

void EffectMaterialAnim::Play() {
  param_id_ = param_name_;
  EffectMaterialAnimBase::Play();
}

void EffectMaterialAnim::SetAnim(float, float process) {
  // From 2 to 6, a progress of 0.25 gives 3.
  const float value = Lerp(start_float_, end_float_, process);
  for (const Shared<Material>& material : GetMats()) material->SetFloat(param_id_, value);
}

void EffectMaterialAnim::Declare(Class<EffectMaterialAnim>& c) {
  c.Name("EffectMaterialAnim").Base<EffectMaterialAnimBase>().WithoutClassTable();
  c.Field<&EffectMaterialAnim::param_name_>("param_name_", kAuthored);
  c.Field<&EffectMaterialAnim::start_float_>("start_float_", kAuthored);
  c.Field<&EffectMaterialAnim::end_float_>("end_float_", kAuthored);
}

}  // namespace Tessark

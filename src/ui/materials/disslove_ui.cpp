/*
 * Takes the image's material once, at creation, and writes the three animated values into it in
 * every update. A material given to the image later is not picked up.
 */
#include "ui/materials/disslove_ui.h"

namespace Tessark {

void DissloveUI::OnCreate() {
  if (image_comp) disslove_ui_mat = image_comp->material();
}

void DissloveUI::OnUpdate() {
  // The material can be destroyed while this still holds it, so a null check alone is not enough.
  if (!disslove_ui_mat || !disslove_ui_mat->IsAlive()) return;
  disslove_ui_mat->SetFloat("_Degree", _disslove_degree);
  disslove_ui_mat->SetInt("_use_bloom", _use_bloom);
  disslove_ui_mat->SetFloat("_ThresholdValue", _ThresholdValue);
}

void DissloveUI::Declare(Class<DissloveUI>& c) {
  using T = DissloveUI;
  c.Name("Tessark.DissloveUI").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&T::_disslove_degree>("_disslove_degree", kAuthored);
  c.Field<&T::_use_bloom>("_use_bloom", kAuthored);
  c.Field<&T::_ThresholdValue>("_ThresholdValue", kAuthored);
  c.Field<&T::image_comp>("image_comp", kAuthored);
}

}  // namespace Tessark

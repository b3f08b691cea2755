/*
 * Gathers the authored overrides into one property block and gives it to the renderer on the same
 * object, or does nothing when there is no renderer.
 */
#include "presentation/rendering/material_modifier.h"

#include "platform/render/renderers/renderer.h"

namespace Tessark {

void MaterialModifier::SetMaterialBlock() const {
  const Ref<Renderer> renderer = object().GetComponent<Renderer>();
  if (!renderer) return;
  PropertyBlock block;
  if (_change_color) block.SetColor(kMainColor, _color.ToGamma());
  // The size goes first and the corner second, as scale and offset: the default rectangle gives
  // (1, 1, 0, 0), which leaves the texture coordinates as they are.
  if (_change_uv) block.SetVector(kMainTextureTransform, Vector4(_uv.size(), _uv.min()));
  // The named lists are written after the two fixed overrides, so an entry that names the main
  // colour or texture transform comes later than _color or _uv.
  for (const auto& [name, value] : _change_other_color) block.SetColor(name, value.ToGamma());
  for (const auto& [name, value] : _change_other_float) block.SetFloat(name, value);
  for (const auto& [name, value] : _change_other_vector4) block.SetVector(name, value);
  renderer->SetPropertyBlock(block);
}

void MaterialModifier::Declare(Class<MaterialModifier>& c) {
  c.Name("MaterialModifier").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&MaterialModifier::_change_color>("_change_color", kAuthored);
  c.Field<&MaterialModifier::_color>("_color", kAuthored);
  c.Field<&MaterialModifier::_change_uv>("_change_uv", kAuthored);
  c.Field<&MaterialModifier::_uv>("_uv", kAuthored);
  c.Field<&MaterialModifier::_change_other_color>("_change_other_color", kAuthored);
  c.Field<&MaterialModifier::_change_other_float>("_change_other_float", kAuthored);
  c.Field<&MaterialModifier::_change_other_vector4>("_change_other_vector4", kAuthored);
}

}  // namespace Tessark

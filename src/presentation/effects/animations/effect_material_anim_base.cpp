/*
 * Gives derived animations access to what they change: a renderer's property block, the object's
 * own materials or a UI graphic. Play looks up the renderer that the block methods work on, so it
 * has to run before them. The ColorPlace from FindColorPlace settles the target for both ReadColor
 * and WriteColor, which test the graphic first and the block second. Materials are gathered at the
 * first GetMats, so writes that stay on the graphic or the block do not copy them.
 */
#include "presentation/effects/animations/effect_material_anim_base.h"

namespace Tessark {

const char* EffectMaterialAnimBase::UnmetNeed() const {
  const Ref<Renderer> renderer = object().GetComponent<Renderer>();
  if (!renderer && !object().GetComponent<UI::Graphic>()) return "a renderer or a UI graphic";
  // Slots count from 0, so a material_id_ of 2 needs at least three shared materials. A negative
  // one passes.
  if (renderer && material_id_ >= std::ssize(renderer->shared_materials())) {
    return "a material_id_ below the number of materials";
  }
  return EffectAnimBase::UnmetNeed();
}

void EffectMaterialAnimBase::Play() {
  renderer_ = object().GetComponent<Renderer>();
  EffectAnimBase::Play();
}

const std::vector<Shared<Material>>& EffectMaterialAnimBase::GetMats() {
  if (!materials_) {
    materials_ = GatherMaterials();
    // Empty slots are dropped here, so that the loops over the list and ReadColor can use its
    // pointers unchecked.
    std::erase(*materials_, nullptr);
  }
  return *materials_;
}

std::vector<Shared<Material>> EffectMaterialAnimBase::GatherMaterials() const {
  if (const Ref<Renderer> renderer = object().GetComponent<Renderer>()) {
    // Without a slot it may still draw a material of its own kind.
    if (renderer->shared_materials().empty()) return {renderer->material()};
    const std::vector<Shared<Material>>& own = renderer->materials();
    return material_id_ < 0 ? own : std::vector{own[CheckIndex(material_id_, own.size())]};
  }
  UI::Graphic& graphic = *object().GetComponent<UI::Graphic>();
  // The owner mark shows that this graphic already has its copy, so a second animation on the
  // object shares it instead of copying again.
  if (graphic.material()->owner != graphic.handle()) {
    graphic.set_material(graphic.material()->Copy());
    graphic.material()->owner = graphic.handle();
  }
  return {graphic.material()};
}

PropertyBlock& EffectMaterialAnimBase::GetMaterialPropertyBlock() {
  // Fetched anew, so that properties set by others are still in the block when it is written back.
  if (renderer_) properties_ = renderer_->GetPropertyBlock(material_id_);
  return properties_;
}

void EffectMaterialAnimBase::SetMaterialPropertyBlock(const PropertyBlock& block) {
  if (renderer_) renderer_->SetPropertyBlock(block, material_id_);
}

EffectMaterialAnimBase::ColorPlace EffectMaterialAnimBase::FindColorPlace(
    const std::string& param_name, bool change_ui_color) const {
  return {change_ui_color ? object().GetComponent<UI::Graphic>() : nullptr,
          object().GetComponent<Renderer>() && param_name == "_Color", param_name};
}

Color EffectMaterialAnimBase::ReadColor(const ColorPlace& place) {
  if (place.graphic_) return place.graphic_->color();
  if (place.use_props_) {
    const Color color = GetMaterialPropertyBlock().GetColor(place.param_id_).ToLinear();
    // A default Color counts as not set in the block, and the first material's colour is read
    // instead.
    if (color != Color()) return color;
  }
  return GetMats().empty() ? kWhite : GetMats().front()->GetColor(place.param_id_);
}

void EffectMaterialAnimBase::WriteColor(const ColorPlace& place, const Color& color) {
  if (place.graphic_) {
    place.graphic_->set_color(color);
  } else if (place.use_props_) {
    PropertyBlock& block = GetMaterialPropertyBlock();
    // The block takes gamma values and callers pass linear ones; ReadColor converts the other way.
    block.SetColor(place.param_id_, color.ToGamma());
    SetMaterialPropertyBlock(block);
  } else {
    for (const Shared<Material>& material : GetMats()) material->SetColor(place.param_id_, color);
  }
}

void EffectMaterialAnimBase::WriteTextureArea(PropertyId texture, const Rect& area) {
  for (const Shared<Material>& material : GetMats()) {
    material->SetTextureOffset(texture, area.min());
    material->SetTextureScale(texture, area.size());
  }
}

void EffectMaterialAnimBase::Declare(Class<EffectMaterialAnimBase>& c) {
  c.Name("EffectMaterialAnimBase").Base<EffectAnimBase>().WithoutClassTable();
  c.Field<&EffectMaterialAnimBase::material_id_>("material_id_", kAuthored);
}

}  // namespace Tessark

/*
 * Makes one copy of a material for each pair of original and stencil settings, and shares it while
 * something holds it. `Follow` brings a copy in line with its original, both when `Get` makes it
 * and at each `Refresh`.
 */
#include "platform/ui/graphics/stencil_materials.h"

namespace Engine::UI {
namespace {

/// The UI shader's keyword that keeps clear pixels out of the stencil.
const std::string kAlphaClip = "ALPHA_CLIP";

void Follow(Material& copy, const Material& base, const Stencil& stencil) {
  if (copy.shader() != base.shader()) copy.set_shader(base.shader());
  // Runs backwards because switching a keyword off can shorten the list; the name is copied below
  // for the same reason, as it refers into that list.
  for (size_t i = copy.keywords().size(); i-- > 0;) {
    const std::string& keyword = copy.keywords()[i];
    if (keyword == kAlphaClip || base.IsKeywordEnabled(keyword)) continue;
    copy.SetKeyword(std::string(keyword), false);
  }
  for (const std::string& keyword : base.keywords()) copy.SetKeyword(keyword, true);
  if (stencil.write_mask != 0) copy.SetKeyword(kAlphaClip, true);

  // Must come before the stencil settings, which this assignment would otherwise overwrite.
  static_cast<PropertyBlock&>(copy) = base;
  static const PropertyId kReference("_StencilRef"), kPass("_StencilPass"), kTest("_StencilTest"),
      kColorMask("_ColorMask"), kReadMask("_StencilReadMask"), kWriteMask("_StencilWriteMask");
  copy.SetInt(kReference, stencil.reference);
  copy.SetInt(kPass, static_cast<int>(stencil.operation));
  copy.SetInt(kTest, static_cast<int>(stencil.comparison));
  copy.SetInt(kColorMask, stencil.color_mask);
  copy.SetInt(kReadMask, stencil.read_mask);
  copy.SetInt(kWriteMask, stencil.write_mask);
}

}  // namespace

Shared<Material> StencilMaterials::Get(const Shared<Material>& base, const Stencil& stencil) {
  if (!base) return nullptr;
  std::weak_ptr<Material>& known = copies_[{base, stencil}];
  Shared<Material> copy(known.lock());
  if (copy && copy->IsAlive()) return copy;
  known = copy = base->Copy();
  Follow(*copy, *base, stencil);
  return copy;
}

void StencilMaterials::Refresh() {
  // Entries without a copy go first, so that `lock` below yields one for those that remain.
  std::erase_if(copies_, [](const auto& entry) { return entry.second.expired(); });
  for (const auto& [key, copy] : copies_) Follow(*copy.lock(), *key.first, key.second);
}

}  // namespace Engine::UI

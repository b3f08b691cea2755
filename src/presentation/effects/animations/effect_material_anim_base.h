#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderers/renderer.h"
#include "platform/ui/graphics/graphic.h"
#include "presentation/effects/animations/effect_anim_base.h"

namespace Tessark {

/// The base of the kinds that write to a renderer's property block, to the object's own materials
/// or to its UI graphic.
class EffectMaterialAnimBase : public EffectAnimBase {
 public:
  /// The one material slot to write; negative for all.
  int material_id_ = -1;

  void Play() override;

  /// The renderer's or the graphic's own materials, gathered at the first call.
  const std::vector<Shared<Material>>& GetMats();

  /// The renderer's block as it is now, to be changed and then written back.
  PropertyBlock& GetMaterialPropertyBlock();
  void SetMaterialPropertyBlock(const PropertyBlock& block);

  static void Declare(Class<EffectMaterialAnimBase>& c);

 protected:
  /// Where a kind that animates a colour reads and writes it.
  struct ColorPlace {
    Ref<UI::Graphic> graphic_;
    /// The main colour goes through the block, which saves copying the materials.
    bool use_props_ = false;
    PropertyId param_id_;
  };

  const char* UnmetNeed() const override;

  ColorPlace FindColorPlace(const std::string& param_name, bool change_ui_color) const;
  Color ReadColor(const ColorPlace& place);
  void WriteColor(const ColorPlace& place, const Color& color);

  /// Shows `area` of a texture through all of `GetMats`.
  void WriteTextureArea(PropertyId texture, const Rect& area);

  Ref<Renderer> renderer_;

 private:
  std::vector<Shared<Material>> GatherMaterials() const;

  std::optional<std::vector<Shared<Material>>> materials_;
  PropertyBlock properties_;
};

}  // namespace Tessark

#pragma once

#include "platform/render/renderers/sprite_renderer.h"
#include "presentation/ordering/ornament_fader.h"

namespace Tessark {

/// Fades an ornament of sprites, through their colours.
class UpdateSpriteOrnamentAlpha : public OrnamentFader {
 public:
  /// The sprite renderers that are faded, found at the start.
  List<Ref<SpriteRenderer>> sprite_list;

  /// Appends the sprite renderers on and below the object, inactive ones too, depth-first, to
  /// the caller's list: a `List` passed by value is the same list.
  static void GetGameObjChilSpriteComp(SceneObject& change_obj,
                                       List<Ref<SpriteRenderer>> sprite_list);

  /// Makes every sprite white, whatever its tint, with this alpha.
  void SetSpriteCompColor(float a);

  static void Declare(Class<UpdateSpriteOrnamentAlpha>& c);

 private:
  void Prepare() override { GetGameObjChilSpriteComp(*parent_obj, sprite_list); }
  void SetAlpha(float alpha) override { SetSpriteCompColor(alpha); }
};

}  // namespace Tessark

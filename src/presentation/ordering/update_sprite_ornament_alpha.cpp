/*
 * Collects the ornament's sprite renderers once and writes the alpha into their colours at each
 * change, so sprites added later are not faded.
 */
#include "presentation/ordering/update_sprite_ornament_alpha.h"

namespace Tessark {

void UpdateSpriteOrnamentAlpha::GetGameObjChilSpriteComp(SceneObject& change_obj,
                                                         List<Ref<SpriteRenderer>> sprite_list) {
  // Appends without clearing, so a second call with the same list would leave duplicates.
  for (const auto& sprite : change_obj.GetComponentsInChildren<SpriteRenderer>(true))
    sprite_list.Add(sprite);
}

void UpdateSpriteOrnamentAlpha::SetSpriteCompColor(float a) {
  for (const Ref<SpriteRenderer>& sprite : sprite_list.items()) {
    // A sprite may have been destroyed since it was collected.
    if (sprite) sprite->color = {1, 1, 1, a};
  }
}

void UpdateSpriteOrnamentAlpha::Declare(Class<UpdateSpriteOrnamentAlpha>& c) {
  c.Name("Tessark.UpdateSpriteOrnamentAlpha").Base<ScriptComponent>();
  DeclareMembers(c);
  c.Field<&UpdateSpriteOrnamentAlpha::sprite_list>("sprite_list", kScripted);
}

}  // namespace Tessark

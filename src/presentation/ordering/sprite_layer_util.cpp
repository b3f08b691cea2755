/*
 * Derives the object's z from its world height in every late update, while the children's z values
 * are laid out only at the start or on request.
 */
#include "presentation/ordering/sprite_layer_util.h"

namespace Tessark {

void SpriteLayerUtil::InitSpriteInfo() {
  if (!not_change_child) Spread(transform(), 1);
  reset_info = false;
}

void SpriteLayerUtil::Spread(const Transform& parent, float rate) const {
  float place = 0;
  for (Transform* child : parent.children()) {
    // With a z_diff of -0.001 the third child gets z -0.003, and that child's own second child, at
    // rate 0.1, gets -0.0002.
    child->set_local_position({Vector2(child->local_position()), z_diff * ++place * rate});
    // A child with a SpriteLayerUtil of its own is left to handle its subtree itself.
    if (recursion && !child->object().FindComponent<SpriteLayerUtil>()) Spread(*child, rate * 0.1f);
  }
}

void SpriteLayerUtil::OnLateUpdate() {
  const Vector3 position = transform().position();
  // At the default rate of 2 and no offset, height 3 gives z 6.
  const float z = position.y * y_to_z_rate + floor_heright;
  if (z != position.z) transform().set_position({position.x, position.y, z});
}

void SpriteLayerUtil::Declare(Class<SpriteLayerUtil>& c) {
  c.Name("SpriteLayerUtil").Base<ScriptComponent>();
  c.Field<&SpriteLayerUtil::floor_heright>("floor_heright");
  c.Field<&SpriteLayerUtil::reset_info>("reset_info");
  c.Field<&SpriteLayerUtil::recursion>("recursion");
  c.Field<&SpriteLayerUtil::not_change_child>("not_change_child");
  c.Field<&SpriteLayerUtil::z_diff>("z_diff");
  c.Field<&SpriteLayerUtil::y_to_z_rate>("y_to_z_rate");
  c.Method<&SpriteLayerUtil::InitSpriteInfo>("InitSpriteInfo");
}

}  // namespace Tessark

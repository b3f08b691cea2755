/*
 * Turns the player's trigger contacts into changes of alpha, and leaves it to the derived class
 * how that alpha reaches the ornament.
 */
#include "presentation/ordering/ornament_fader.h"

namespace Tessark {

void OrnamentFader::OnStart() {
  const Ref<Transform> parent = transform().parent();
  if (!parent) throw Error("{} has no parent to fade", name());
  parent_obj = &parent->object();
  object().set_layer(kIgnoreRaycastLayer);
  // Comes after parent_obj is set, since the overrides read it.
  Prepare();
}

void OrnamentFader::SetFaded(bool faded, const Collider2D& other) {
  if (is_set_alpha == faded || !object().active_in_scene() || other.object().tag != "Player")
    return;
  is_set_alpha = faded;
  SetAlpha(faded ? alpha_value : 1);
}

}  // namespace Tessark

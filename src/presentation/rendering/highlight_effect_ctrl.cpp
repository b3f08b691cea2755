/*
 * Gives the scripts one place to switch a highlight and to relay its start and end to the object.
 * The highlight is looked up at creation and checked at each use.
 */
#include "presentation/rendering/highlight_effect_ctrl.h"

namespace Tessark {

void HighlightEffectCtrl::OnCreate() {
  // An authored reference takes precedence over the highlight on the same object.
  if (!highlight_effect) highlight_effect = object().GetComponent<Highlight>();
}

Highlight& HighlightEffectCtrl::highlight() const {
  if (!highlight_effect) throw Error("{} has no highlight", name());
  return *highlight_effect;
}

void HighlightEffectCtrl::PassOn(std::string_view message) {
  // What a highlight on this object sends reaches the others without help.
  const Highlight* beside = object().FindComponent<Highlight>();
  // The message sent below also reaches this component's own method of that name, and the flag
  // stops it from being sent again without end.
  if (passing_on_ || (beside && beside->IsAnnouncing())) return;
  const ScopedValue passing_on(passing_on_, true);
  object().SendMessage(message);
}

void HighlightEffectCtrl::Declare(Class<HighlightEffectCtrl>& c) {
  c.Name("Tessark.HighlightEffectCtrl").Base<ScriptComponent>();
  c.Field<&HighlightEffectCtrl::highlight_effect>("highlight_effect");
  c.Method<&HighlightEffectCtrl::SetHighlighted>("SetHighlighted");
  c.Method<&HighlightEffectCtrl::SetEnabled>("SetEnabled");
  c.Method<&HighlightEffectCtrl::HighlightStart>("HighlightStart");
  c.Method<&HighlightEffectCtrl::HighlightEnd>("HighlightEnd");
}

}  // namespace Tessark

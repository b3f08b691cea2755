#pragma once

#include <string_view>

#include "core/engine.h"
#include "platform/render/effects/highlight.h"

namespace Tessark {

/// Lets the scripts switch an object's highlight.
class HighlightEffectCtrl : public ScriptComponent {
 public:
  /// Authored, or else the one beside it.
  Ref<Highlight> highlight_effect;

  /// Switches the highlight's glow on or off.
  void SetHighlighted(bool is_use) { highlight().set_highlighted(is_use); }
  /// Switches the highlight component itself on or off.
  void SetEnabled(bool is_use) { highlight().set_enabled(is_use); }

  /// Each sends the message of its name to the object's other components.
  void HighlightStart() { PassOn("HighlightStart"); }
  void HighlightEnd() { PassOn("HighlightEnd"); }

  static void Declare(Class<HighlightEffectCtrl>& c);

 private:
  void OnCreate() override;

  Highlight& highlight() const;
  void PassOn(std::string_view message);

  bool passing_on_ = false;
};

}  // namespace Tessark

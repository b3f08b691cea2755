#pragma once

#include <string_view>

#include "core/engine.h"

namespace Tessark {

/// Lets the scripts switch authored components on and off.
class LuaToEngineComp : public ScriptComponent {
 public:
  /// The components that `SetCompEnabled(on)` switches, as authored.
  Array<Ref<SwitchableComponent>> target_comps;

  /// Switches every one of `target_comps`.
  void SetCompEnabled(bool __enbaled);

  /// Switches this object's component of the class with this full or short name, if it can.
  void SetCompEnabled(std::string_view comp_name, bool __enbaled);

  static void Declare(Class<LuaToEngineComp>& c);
};

}  // namespace Tessark

#pragma once

#include <string>

#include "core/engine.h"

namespace Tessark {

/// Lets an authored event, or a message by name, hand a text and this object to the scripts.
class CallLuaObj : public ScriptComponent {
 public:
  void CallLua(const std::string& text);

  static void Declare(Class<CallLuaObj>& c);
};

}  // namespace Tessark

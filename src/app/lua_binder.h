#pragma once

namespace Tessark {

class LuaState;

/// The list of every class in the program.
class LuaBinder {
 public:
  /// Makes the classes known to scene files and scripts; later calls do nothing.
  static void RegisterClasses();

  /// Gives a new state its class tables.
  static void Bind(LuaState& state);
};

}  // namespace Tessark

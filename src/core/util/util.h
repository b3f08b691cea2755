#pragma once

#include <optional>
#include <string>

#include "core/engine.h"

namespace Tessark {

/// The scripts' utility library.
class Util : public HostObject {
 public:
  /// The folder in which script files are looked for.
  static inline std::optional<std::string> lua_path;
  /// Where scripts whose names begin with "data/" are looked for first.
  static inline std::optional<std::string> lua_data_path;

  /// The file of a script: in the override folder, under its own name or under its hashed name.
  /// When there is none, the path that it would have under its own name.
  static std::string LuaPath(std::string name);

  /// A stamp: the UTC time minus the midnight of the local date, in milliseconds.
  static double GetMillisecond();

  static void Declare(Class<Util>& c);
};

}  // namespace Tessark

#pragma once

#include "core/engine.h"

namespace Tessark {

class LuaState;

/// Chooses the optional native modules of the next script host.
class Const : public HostObject {
 public:
  /// These say whether the next script host gets "protobuf.c", "lpeg", "pb" and "cjson" with
  /// "cjson.safe" in `package.loaded`; the SQLite switch changes nothing, as there is no such
  /// module. All are true at first.
  static inline bool UsePbc = true;
  static inline bool UseLpeg = true;
  static inline bool UsePbLua = true;
  static inline bool UseCJson = true;
  static inline bool UseSQLite = true;

  static void Declare(Class<Const>& c);
};

/// Puts the native modules into `package.loaded`, since the script loader would refuse their names.
void OpenNativeModules(LuaState& state);

}  // namespace Tessark

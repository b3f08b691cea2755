#pragma once

namespace Tessark {

class LuaState;

/// Opens the standard libraries, and puts the host's loader behind `require`, `dofile` and
/// `loadfile`. The foreign-function library stays closed: it could reach any memory.
void OpenScriptEnvironment(LuaState& state);

}  // namespace Tessark

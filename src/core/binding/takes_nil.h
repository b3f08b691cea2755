#pragma once

#include "core/engine.h"

namespace Tessark {

/// Whether `GetArgument` takes nil for a parameter of `type`. A script's function, table or text
/// is never nil, even where the declaration would allow none. Apart from read.h, which needs the
/// Lua headers, so that the reference can say it without them.
bool TakesNil(const ValueType& type);

}  // namespace Tessark

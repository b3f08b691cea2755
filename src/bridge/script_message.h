#pragma once

#include <string>
#include <string_view>

#include "core/engine.h"

namespace Tessark {

/// Numbers, booleans and texts by name, in the order in which they were added.
using MessageParameters = Dictionary<std::string, Value>;

/// Writes {"func_name":…,"param":{…}}. A text that is one JSON object is nested as it is. Throws
/// for a value that is absent, not finite or of another kind.
std::string WriteScriptMessage(std::string_view func_name, const MessageParameters& parameters);

/// The same with any JSON value as "param"; a text that is none becomes a JSON string.
std::string WriteScriptMessage(std::string_view func_name, std::string_view param);

}  // namespace Tessark

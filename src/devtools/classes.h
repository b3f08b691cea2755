#pragma once

namespace Tessark {

/// Makes this folder's classes known by name.
void RegisterDevtoolClasses();

}  // namespace Tessark

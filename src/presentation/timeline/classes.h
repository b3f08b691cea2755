#pragma once

namespace Tessark {

/// Registers the actions, their notifies and the scripts' hooks.
void RegisterTimelineClasses();

}  // namespace Tessark

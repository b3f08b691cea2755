#pragma once

namespace Tessark {

/// Registers the effect pool and the components of effect templates.
void RegisterEffectClasses();

}  // namespace Tessark

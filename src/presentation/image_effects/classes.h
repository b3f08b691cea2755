#pragma once

namespace Tessark {

void RegisterImageEffectClasses();

}  // namespace Tessark

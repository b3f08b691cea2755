#pragma once

namespace Tessark {

void RegisterPresentationClasses();

}  // namespace Tessark

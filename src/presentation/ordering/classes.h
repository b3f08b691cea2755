#pragma once

namespace Tessark {

void RegisterOrderingClasses();

}  // namespace Tessark

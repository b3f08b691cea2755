#pragma once

namespace Tessark {

void RegisterRenderingClasses();

}  // namespace Tessark

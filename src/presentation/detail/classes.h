#pragma once

namespace Tessark {

void RegisterDetailClasses();

}  // namespace Tessark

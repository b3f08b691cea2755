#pragma once

namespace Tessark {

void RegisterUiClasses();

}  // namespace Tessark

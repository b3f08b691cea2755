#pragma once

namespace Tessark {

void RegisterBridgeClasses();

}  // namespace Tessark

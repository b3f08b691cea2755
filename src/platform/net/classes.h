#pragma once

namespace Engine {

/// Downloads and the bundles that they bring.
void RegisterNetClasses();

}  // namespace Engine

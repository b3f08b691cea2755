#pragma once

namespace Engine {

/// Registers the tween and its enumerations.
void RegisterTweenClasses();

}  // namespace Engine

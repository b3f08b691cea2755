#pragma once

namespace Engine {

/// Registers curves, gradients, clips and their players.
void RegisterAnimationClasses();

}  // namespace Engine

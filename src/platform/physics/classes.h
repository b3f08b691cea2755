#pragma once

namespace Engine {

void RegisterPhysicsClasses();

}  // namespace Engine

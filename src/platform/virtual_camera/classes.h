#pragma once

namespace Engine {

void RegisterVirtualCameraClasses();

}  // namespace Engine

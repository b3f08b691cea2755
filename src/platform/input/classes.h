#pragma once

namespace Engine {

void RegisterInputClasses();

}  // namespace Engine

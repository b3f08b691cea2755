#pragma once

namespace Engine {

/// Makes the engine's classes known by name. A subfolder with many has a list of its own.
void RegisterEngineClasses();

}  // namespace Engine

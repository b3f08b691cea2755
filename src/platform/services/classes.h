#pragma once

namespace Engine {

/// The outside services and their records.
void RegisterServiceClasses();

}  // namespace Engine

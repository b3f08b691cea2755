#pragma once

namespace Engine::UI {

void RegisterClasses();

}  // namespace Engine::UI

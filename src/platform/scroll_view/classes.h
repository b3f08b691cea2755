#pragma once

namespace Engine::UI {

void RegisterScrollViewClasses();

}  // namespace Engine::UI

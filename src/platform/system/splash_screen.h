#pragma once

/// The pause on an empty window before the first scene. Any thread may end it.
namespace Engine::SplashScreen {

/// Returns after two seconds, or as soon as `Stop` has been called.
void Show();

void Stop();

}  // namespace Engine::SplashScreen

#pragma once

#include <thread>

#include "platform/system/splash_screen.h"

namespace Tessark {

/// The start hook that keeps the engine's splash screen from holding up the game.
struct SkipEngineLogo {
  /// Runs once as the program loads, and returns the one-off task that stops the splash screen.
  static std::jthread CancelSplashScreen() { return std::jthread(Engine::SplashScreen::Stop); }
};

}  // namespace Tessark

#pragma once

#include "platform/reflect/declarations.h"

namespace Engine::UI {

/// What scrolling does at the ends: nothing, stretch and spring back, or stop.
enum class Movement { kUnrestricted, kElastic, kClamped };
void Declare(Enum<Movement>& e);

/// The motion of something scrolled along one axis: it follows a drag, and then glides and springs
/// back. Its owner keeps the position.
struct ScrollMotion {
  Movement movement = Movement::kElastic;
  /// The ends of the range, and the most that a drag can stretch beyond them.
  float low = 0;
  float high = 0;
  float stretch = 1;
  /// The seconds that springing back takes, roughly.
  float elasticity = 0.1f;
  /// The share of the speed that is left after a second of gliding.
  float deceleration_rate = 0;

  /// `position`, moved within the ends unless the movement is unrestricted.
  float Limit(float position) const;

  /// Where a drag that asks for `position` takes it.
  float Drag(float position) const;

  /// Where it is after being left alone for `seconds`.
  float Glide(float position, float& velocity, float seconds) const;

  /// `velocity`, updated by a drag's step of `distance`; smoothed, since input comes unevenly.
  static float Follow(float velocity, float distance, float seconds);
};

}  // namespace Engine::UI

/*
 * Computes scrolling along one axis and keeps no state between calls. Drag turns a requested
 * position into a limited or stretched one, Follow derives a speed from drag steps, and Glide
 * advances position and speed once the drag is over. The caller stores both numbers and passes
 * them in again each frame.
 */
#include "platform/ui/controls/scroll_motion.h"

#include "platform/reflect/class.h"

namespace Engine::UI {
namespace {

constexpr float kStretchEase = 0.55f;
constexpr float kFollowRate = 20;

/// Distances below this share of the stretch, and speeds below it per second, count as none.
constexpr float kRestShare = 0.001f;

}  // namespace

void Declare(Enum<Movement>& e) {
  e.Name("Engine.UI.Movement");
  e.Value("Unrestricted", Movement::kUnrestricted);
  e.Value("Elastic", Movement::kElastic);
  e.Value("Clamped", Movement::kClamped);
}

float ScrollMotion::Limit(float position) const {
  return movement == Movement::kUnrestricted ? position : std::max(std::min(position, high), low);
}

float ScrollMotion::Drag(float position) const {
  const float limited = Limit(position);
  if (movement != Movement::kElastic || position == limited || !(stretch > 0)) return limited;
  // The stretch grows ever more slowly and stays below `stretch`: with 100, a request 100 beyond
  // the end gives a pull of 55 and shows 55 * 100 / 155, about 35 units.
  const float pull = (position - limited) * kStretchEase;
  return limited + pull * stretch / (std::abs(pull) + stretch);
}

float ScrollMotion::Glide(float position, float& velocity, float seconds) const {
  const float rest = stretch * kRestShare;
  const float beyond = position - Limit(position);
  if (beyond == 0) {
    // The power makes the slowdown independent of the frame rate: two half-second steps slow it as
    // much as one full second.
    velocity *= std::pow(Clamp01(deceleration_rate), seconds);
    if (!(std::abs(velocity) > rest)) velocity = 0;
    position += velocity * seconds;
    // An elastic movement may cross the end here and keeps its speed, so the next call takes the
    // spring branch; a clamped one falls through and stops at the end.
    if (movement != Movement::kClamped || position == Limit(position)) return position;
  } else if (movement == Movement::kElastic && elasticity > 0) {
    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const float rate = 2 / elasticity;
    const float decay = std::exp(-rate * seconds);
    const float push = (velocity + rate * beyond) * seconds;
    const float left = (beyond + push) * decay;
    velocity = (velocity - rate * push) * decay;
    if (std::abs(left) > rest) return Limit(position) + left;
  }
  velocity = 0;
  return Limit(position);
}

float ScrollMotion::Follow(float velocity, float distance, float seconds) {
  // The weight grows with the frame time, about a third at 60 frames per second. A frame without
  // duration keeps the old speed instead of dividing by zero.
  return seconds > 0 ? Lerp(velocity, distance / seconds, seconds * kFollowRate) : velocity;
}

}  // namespace Engine::UI

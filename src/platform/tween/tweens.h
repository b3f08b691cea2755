#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

namespace Engine {

enum class Space { kWorld, kLocal };

/// Whether a path tween runs straight between its points or along a smooth curve through them.
enum class PathType { kLinear, kSmooth };
void Declare(Enum<PathType>& e);

/// Whether a path tween leaves its target's rotation free, or turns it to look along the way.
enum class PathMode { kFree, kFaceAhead };
void Declare(Enum<PathMode>& e);

/// How a rotation tween reaches its angles.
enum class RotateMode {
  /// To the angles, each the shorter way round.
  kShortest,
  /// To the angles as they are given, through whole turns too.
  kWholeTurns,
  /// By the angles, about the world's axes or the target's own.
  kAddInWorld,
  kAddLocally,
};
void Declare(Enum<RotateMode>& e);

/// Each of these starts a tween that takes `seconds`. End values that are not finite are refused.
namespace Tweens {

Shared<Tween> Move(Transform& target, const Vector3& end, float seconds, Space space);

/// Moves in the world in `jumps` arcs of the height `power`; `snapping` rounds to whole units.
Shared<Tween> Jump(Transform& target, const Vector3& end, float power, int jumps, float seconds,
                   bool snapping);

/// Moves at an even pace from where the target is through all of `points`, of which there must be
/// one. A smooth path has `resolution` straight pieces from point to point.
Shared<Tween> Path(Transform& target, std::vector<Vector3> points, float seconds, Space space,
                   PathType type, PathMode mode, int resolution);

Shared<Tween> Scale(Transform& target, const Vector3& end, float seconds);

/// Swings the scale out by `punch` and back, `vibrato` times a second and ever less. `elasticity`,
/// from 0 to 1, is how far it swings to the other side.
Shared<Tween> PunchScale(Transform& target, const Vector3& punch, float seconds, int vibrato,
                         float elasticity);

/// Both turn in the world.
Shared<Tween> Rotate(Transform& target, const Quaternion& end, float seconds);
Shared<Tween> Spin(Transform& target, const Vector3& degrees, float seconds, RotateMode mode);

// The kinds below hand their values to `set`, and call nothing once `target` is gone.

/// `target` may be none.
Shared<Tween> Number(Ref<Object> target, float start, float end, float seconds,
                     std::function<void(float)> set);

Shared<Tween> Tint(Object& target, const Color& end, float seconds, std::function<Color()> get,
                   std::function<void(const Color&)> set);

/// Types `text` character by character. Rich-text tags take no time, and are always closed.
Shared<Tween> Typing(Object& target, std::string text, float seconds,
                     std::function<void(const std::string&)> set);

}  // namespace Tweens
}  // namespace Engine

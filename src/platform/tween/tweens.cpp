/*
 * Makes the tweens of each kind and starts them through `TweenScheduler`. Most are a pair of
 * functions in a `ValueTween`: one reads the start value, the other writes the value for a given
 * progress. The start is read at the first step and not when the tween is made, so changes in
 * between count. Paths and typing keep more state and have classes of their own. End values are
 * checked up front, so that the error reaches the caller and not a later step.
 */
#include "platform/tween/tweens.h"

#include "platform/tween/path_tween.h"
#include "platform/tween/tween_scheduler.h"
#include "platform/tween/typing_tween.h"

namespace Engine {

void Declare(Enum<PathType>& e) {
  e.Name("Tween.PathType");
  e.Value("Linear", PathType::kLinear);
  e.Value("Smooth", PathType::kSmooth);
}

void Declare(Enum<PathMode>& e) {
  e.Name("Tween.PathMode");
  e.Value("Free", PathMode::kFree);
  e.Value("FaceAhead", PathMode::kFaceAhead);
}

void Declare(Enum<RotateMode>& e) {
  e.Name("Tween.RotateMode");
  e.Value("Shortest", RotateMode::kShortest);
  e.Value("WholeTurns", RotateMode::kWholeTurns);
  e.Value("AddInWorld", RotateMode::kAddInWorld);
  e.Value("AddLocally", RotateMode::kAddLocally);
}

namespace Tweens {
namespace {

/// Takes its start from `get()`, and makes each step with `set(start, progress)`. Neither runs once
/// the target is gone, so they may refer to it directly.
template <class Get, class Set>
class ValueTween : public Tween {
 public:
  ValueTween(Ref<Object> target, float seconds, Get get, Set set)
      : Tween(target, seconds), set_(std::move(set)), get_(std::move(get)) {}

 private:
  void Begin() override { start_ = get_(); }
  void Apply(float progress) override { set_(start_, progress); }

  std::invoke_result_t<Get> start_{};
  Set set_;
  Get get_;
};

template <class Get, class Set>
Shared<Tween> Start(Ref<Object> target, float seconds, Get get, Set set) {
  return TweenScheduler::Start<ValueTween<Get, Set>>(target, seconds, std::move(get),
                                                     std::move(set));
}

/// Arrives at `end` exactly, which the arithmetic alone would not.
template <class T>
T Between(const T& start, const T& end, float progress) {
  // Unclamped, so that an ease such as `kOutBack` can carry the value past `end` and back.
  return progress == 1 ? end : LerpUnclamped(start, end, progress);
}

template <class T>
void CheckFinite(const T& value, const Transform& target) {
  if (!IsFinite(value))
    throw Error("a tween of {} is given a value that is not finite", target.name());
}

template <auto kGet, auto kSet>
Shared<Tween> ToVector(Transform& target, const Vector3& end, float seconds) {
  CheckFinite(end, target);
  return Start(
      &target, seconds, [&target] { return (target.*kGet)(); },
      [&target, end](const Vector3& start, float t) { (target.*kSet)(Between(start, end, t)); });
}

// Computes the rotation afresh from the start at each step, so no rounding error builds up. The
// adding modes scale the angles by `t` and differ in the order of the product: on the left the
// turn is about the world's axes, on the right about the target's own.
Quaternion Spun(const Quaternion& start, const Vector3& degrees, RotateMode mode, float t) {
  if (mode == RotateMode::kAddInWorld) return FromEuler(degrees * t) * start;
  if (mode == RotateMode::kAddLocally) return start * FromEuler(degrees * t);
  const Vector3 from = ToEuler(start);
  Vector3 way = degrees - from;
  if (mode == RotateMode::kShortest) {
    // Brings each difference into -180 to 180. From 350 to 10 degrees it is -340, which becomes
    // 20; `kWholeTurns` would go back through all 340.
    for (int axis = 0; axis < 3; ++axis) way[axis] = std::remainder(way[axis], 360.0f);
  }
  return FromEuler(from + way * t);
}

}  // namespace

Shared<Tween> Move(Transform& target, const Vector3& end, float seconds, Space space) {
  using T = Transform;
  return space == Space::kWorld
             ? ToVector<&T::position, &T::set_position>(target, end, seconds)
             : ToVector<&T::local_position, &T::set_local_position>(target, end, seconds);
}

Shared<Tween> Jump(Transform& target, const Vector3& end, float power, int jumps, float seconds,
                   bool snapping) {
  // Packs the height in with the end to check both at once.
  CheckFinite(Vector4(end, power), target);
  return Start(
      &target, seconds, [&target] { return target.position(); },
      [=, &target](const Vector3& start, float t) {
        // The share of the current arc that is done. With 2 jumps, `t` = 0.25 gives 0.5, the top,
        // where 4 * 0.5 * 0.5 = 1 times `power`; `t` = 0.5 and `t` = 1 give 0, back on the line.
        // Clamping keeps an overshooting ease from starting another arc or a negative one.
        const float arc = std::fmod(Clamp01(t) * static_cast<float>(std::max(jumps, 1)), 1.0f);
        const Vector3 position = Between(start, end, t) + kUp * (power * (4 * arc * (1 - arc)));
        target.set_position(snapping ? glm::round(position) : position);
      });
}

Shared<Tween> Path(Transform& target, std::vector<Vector3> points, float seconds, Space space,
                   PathType type, PathMode mode, int resolution) {
  if (points.empty()) throw Error("the path of {} has no points", target.name());
  for (const Vector3& point : points) CheckFinite(point, target);
  // A linear path ignores `resolution`: one piece from point to point is a straight line.
  return TweenScheduler::Start<PathTween>(target, std::move(points), seconds, space, mode,
                                          type == PathType::kSmooth ? resolution : 1);
}

Shared<Tween> Scale(Transform& target, const Vector3& end, float seconds) {
  return ToVector<&Transform::local_scale, &Transform::set_local_scale>(target, end, seconds);
}

Shared<Tween> PunchScale(Transform& target, const Vector3& punch, float seconds, int vibrato,
                         float elasticity) {
  CheckFinite(punch, target);
  // Counts half waves, out or back. It is a whole number, so that the last one ends at `t` = 1,
  // and at least 2, so that there is a swing to each side.
  const float swings =
      std::min(std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds)), 1e6f);
  Shared<Tween> tween = Start(
      &target, seconds, [&target] { return target.local_scale(); },
      [=, &target](const Vector3& start, float t) {
        // Each half wave is lower than the one before: with 5 swings the heights are 1, 0.8, 0.6,
        // 0.4 and 0.2. At `t` = 1 the factor is 1 - 5 / 5 = 0, which restores the start scale
        // exactly. Negative half waves are scaled by `elasticity`, and vanish at 0.
        const float swing = std::sin(kPi * swings * t) * (1 - std::floor(swings * t) / swings);
        target.set_local_scale(start + punch * (swing < 0 ? swing * Clamp01(elasticity) : swing));
      });
  // The default ease would crowd the swings into the early part of the time.
  tween->ease = Ease::kLinear;
  return tween;
}

Shared<Tween> Rotate(Transform& target, const Quaternion& end, float seconds) {
  CheckFinite(end, target);
  return Start(
      &target, seconds, [&target] { return target.rotation(); },
      [&target, end = Normalized(end)](const Quaternion& start, float t) {
        target.set_rotation(t == 1 ? end : Slerp(start, end, t));
      });
}

Shared<Tween> Spin(Transform& target, const Vector3& degrees, float seconds, RotateMode mode) {
  CheckFinite(degrees, target);
  return Start(
      &target, seconds, [&target] { return target.rotation(); },
      [=, &target](const Quaternion& start, float t) {
        target.set_rotation(Spun(start, degrees, mode, t));
      });
}

Shared<Tween> Number(Ref<Object> target, float start, float end, float seconds,
                     std::function<void(float)> set) {
  if (!IsFinite(Vector2(start, end))) throw Error("no tween leads from {} to {}", start, end);
  // The start is given, not read from the target, which is why the target may be none; it serves
  // only to stop the tween when it is destroyed.
  return Start(
      target, seconds, [start] { return start; },
      [end, set = std::move(set)](float from, float t) { set(Between(from, end, t)); });
}

Shared<Tween> Tint(Object& target, const Color& end, float seconds, std::function<Color()> get,
                   std::function<void(const Color&)> set) {
  if (!IsFinite(Vector4(end.r, end.g, end.b, end.a))) {
    throw Error("the colour for {} is not finite", target.name());
  }
  return Start(
      &target, seconds, std::move(get),
      [end, set = std::move(set)](const Color& start, float t) { set(Between(start, end, t)); });
}

Shared<Tween> Typing(Object& target, std::string text, float seconds,
                     std::function<void(const std::string&)> set) {
  return TweenScheduler::Start<TypingTween>(target, std::move(text), seconds, std::move(set));
}

}  // namespace Tweens
}  // namespace Engine

/*
 * Keeps keys in the order of their times and reads a cubic between the two around a given time.
 * set_keys and AddKey refuse keys that are not finite and keep the order, on which the binary
 * search in Evaluate relies. Slopes left out are worked out at each reading, so a changed key
 * needs no other update.
 */
#include "platform/animation/curve.h"

#include "platform/reflect/list.h"

namespace Engine {
namespace {

void CheckFinite(const CurveKey& key) {
  if (!IsFinite(
          Vector4(key.time, key.value, key.in_slope.value_or(0), key.out_slope.value_or(0)))) {
    throw Error("a curve key must be finite");
  }
}

float SlopeBetween(const CurveKey& a, const CurveKey& b) {
  // Keys may share a time, which would divide by 0 here.
  return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

}  // namespace

void CurveKey::Declare(Class<CurveKey>& c) {
  c.Name("Engine.CurveKey");
  /// A key of `time` and `value`, with smooth slopes, or with its in and out slopes too.
  c.Constructor<float, float>();
  c.Constructor<float, float, float, float>();
  c.Field<&CurveKey::time>("time");
  c.Field<&CurveKey::value>("value");
  c.Field<&CurveKey::in_slope>("in_slope");
  c.Field<&CurveKey::out_slope>("out_slope");
}

Shared<Curve> Curve::Line(float start, float end) {
  return Make<Curve>(std::vector<CurveKey>{{0, start}, {1, end}});
}

void Curve::set_keys(std::vector<CurveKey> keys) {
  std::ranges::for_each(keys, CheckFinite);
  // Keys at the same time keep their given order and make a step; between the ends, Evaluate
  // returns the last one's value at that very time.
  std::ranges::stable_sort(keys, {}, &CurveKey::time);
  keys_ = std::move(keys);
}

void Curve::AddKey(float time, float value) {
  const CurveKey key{time, value};
  CheckFinite(key);
  const auto place = std::ranges::lower_bound(keys_, time, {}, &CurveKey::time);
  if (place != keys_.end() && place->time == time) {
    *place = key;
  } else {
    keys_.insert(place, key);
  }
}

void Curve::RemoveKey(int index) { keys_.erase(keys_.begin() + CheckIndex(index, keys_.size())); }

void Curve::Shift(float seconds) {
  for (CurveKey& key : keys_) key.time += seconds;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written as a negation so that a NaN time ends here too.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The returns above leave a time between the first and last key, so both neighbours exist, and
  // `b` is later than `a`, which keeps `span` above 0.
  const size_t next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time) - keys_.begin();
  const CurveKey& a = keys_[next - 1];
  const CurveKey& b = keys_[next];
  const float span = b.time - a.time;
  const float rise = b.value - a.value;
  const float t = (time - a.time) / span;
  // The Hermite cubic as the chord plus a bulge, so that a straight piece comes out exact.
  const float leaving = (a.out_slope ? *a.out_slope : SmoothSlope(next - 1)) * span - rise;
  const float arriving = (b.in_slope ? *b.in_slope : SmoothSlope(next)) * span - rise;
  // For keys (0, 0) and (1, 1) with slopes of 0, both terms are -1, and t = 0.25 gives 0.25 +
  // 0.1875 * (-0.75 + 0.25) = 0.15625.
  const float value = a.value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
  // Huge but finite keys can still overflow on the way.
  return std::isfinite(value) ? value : a.value;
}

float Curve::SmoothSlope(size_t index) const {
  // Needs two keys, which Evaluate makes sure of: with one key it has already returned.
  if (index == 0) return SlopeBetween(keys_[0], keys_[1]);
  const float before = SlopeBetween(keys_[index - 1], keys_[index]);
  if (index + 1 == keys_.size()) return before;
  // The mean of the slopes on both sides: keys (0, 0), (1, 2) and (3, 2) give (2 + 0) / 2 = 1 in
  // the middle.
  return (before + SlopeBetween(keys_[index], keys_[index + 1])) / 2;
}

void Curve::Declare(Class<Curve>& c) {
  c.Name("Engine.Curve").Base<HostObject>();
  /// A curve without keys, which is 0 everywhere, or one through the array of keys.
  c.Constructor<>();
  c.Constructor<std::vector<CurveKey>>();
  c.Property<&Curve::keys, &Curve::set_keys>("keys");
  c.Property<&Curve::key_count>("key_count");
  c.Method<&Curve::Line>("Line");
  c.Method<&Curve::AddKey>("AddKey");
  c.Method<&Curve::RemoveKey>("RemoveKey");
  c.Method<&Curve::Evaluate>("Evaluate");
}

}  // namespace Engine

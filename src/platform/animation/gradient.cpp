/*
 * Keeps colours in the order of their times and blends the two around a given time. Keys come in
 * through set_keys, so Evaluate can count on finite, sorted times.
 */
#include "platform/animation/gradient.h"

#include "platform/reflect/list.h"

namespace Engine {

void GradientKey::Declare(Class<GradientKey>& c) {
  c.Name("Engine.GradientKey");
  /// A key of this colour at this time.
  c.Constructor<float, Color>();
  c.Field<&GradientKey::time>("time");
  c.Field<&GradientKey::color>("color");
}

void Gradient::set_keys(std::vector<GradientKey> keys) {
  for (const GradientKey& key : keys) {
    if (!std::isfinite(key.time)) throw Error("the time of a gradient key must be finite");
  }
  std::ranges::stable_sort(keys, {}, &GradientKey::time);
  keys_ = std::move(keys);
}

Color Gradient::Evaluate(float time) const {
  if (keys_.empty()) return kWhite;
  // A NaN time fails the comparison and gets the first colour.
  if (!(time > keys_.front().time)) return keys_.front().color;
  if (time >= keys_.back().time) return keys_.back().color;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &GradientKey::time);
  // The time now lies inside the keys, so both neighbours exist and their times differ. With keys
  // at 0.2 and 0.6, a time of 0.3 blends a quarter of the way.
  const GradientKey& last = next[-1];
  return Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

void Gradient::Declare(Class<Gradient>& c) {
  c.Name("Engine.Gradient").Base<HostObject>();
  c.Constructor<>();
  c.Property<&Gradient::keys, &Gradient::set_keys>("keys");
  c.Method<&Gradient::Evaluate>("Evaluate");
}

}  // namespace Engine

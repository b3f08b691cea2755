#pragma once

#include <optional>
#include <vector>

#include "platform/reflect/host_object.h"

namespace Engine {

/// A point of a curve. A slope that is left out follows the neighbouring keys smoothly.
struct CurveKey {
  /// Where the key is, in the curve's time.
  float time = 0;
  /// The curve's value there.
  float value = 0;
  /// The slope on arriving at the key, in value per unit of time; nil follows the neighbours.
  std::optional<float> in_slope;
  /// The slope on leaving the key, in value per unit of time; nil follows the neighbours.
  std::optional<float> out_slope;

  static void Declare(Class<CurveKey>& c);
};

/// A number over time: cubic pieces through its keys, and level before the first and after the
/// last. Keys that are not finite are refused.
class Curve : public HostObject {
 public:
  Curve() = default;
  explicit Curve(std::vector<CurveKey> keys) { set_keys(std::move(keys)); }

  /// From (0, `start`) straight to (1, `end`).
  static Shared<Curve> Line(float start, float end);

  /// In the order of their times.
  const std::vector<CurveKey>& keys() const { return keys_; }
  void set_keys(std::vector<CurveKey> keys);
  /// How many keys it has.
  int key_count() const { return static_cast<int>(keys_.size()); }

  /// Adds a smooth key, in place of any at that time.
  void AddKey(float time, float value);
  /// Takes out the key at `index`, in the order of times; an error when there is none.
  void RemoveKey(int index);
  /// Moves every key along the time axis.
  void Shift(float seconds);
  void Clear() { keys_.clear(); }
  void Reserve(size_t count) { keys_.reserve(count); }

  /// 0 without keys.
  float Evaluate(float time) const;

  static void Declare(Class<Curve>& c);

 private:
  float SmoothSlope(size_t index) const;

  std::vector<CurveKey> keys_;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/reflect/host_object.h"

namespace Engine {

/// One colour of a gradient, at a time from 0 to 1.
struct GradientKey {
  /// Where the key is, from 0 to 1.
  float time = 0;
  /// The gradient's colour there.
  Color color = kWhite;

  static void Declare(Class<GradientKey>& c);
};

/// A colour over time: straight blends between its keys, and level outside them.
class Gradient : public HostObject {
 public:
  /// In the order of their times, which must be finite.
  const std::vector<GradientKey>& keys() const { return keys_; }
  void set_keys(std::vector<GradientKey> keys);

  /// White without keys.
  Color Evaluate(float time) const;

  static void Declare(Class<Gradient>& c);

 private:
  std::vector<GradientKey> keys_;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "platform/render/effects/ribbon_renderer.h"

namespace Engine {

/// A ribbon from its object back along the way that it has come.
class TrailRenderer : public RibbonRenderer {
 public:
  /// How long a point stays, in seconds of game time.
  float time = 1;
  /// How far the object moves before it leaves another point.
  float min_distance = 0.1f;
  /// Whether the object leaves new points and the trail reaches up to it; false lets the trail
  /// fade out behind it.
  bool emitting = true;

  /// How many points it has left that have not yet faded.
  int point_count() const { return static_cast<int>(marks_.size()); }
  /// Removes the trail drawn so far.
  void Clear() { marks_.clear(); }

  /// The frame's work.
  void Step();

  static void Declare(Class<TrailRenderer>& c);

 private:
  struct Mark {
    Vector3 position;
    float birth;
  };

  void OnEnable() override;
  void OnDisable() override;
  void ListPoints(std::vector<Vector3>& points) const override;

  /// The oldest first.
  std::vector<Mark> marks_;
};

}  // namespace Engine

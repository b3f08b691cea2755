#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/space/collider.h"
#include "platform/system/world.h"

namespace Engine {

/// Where a ray met a collider; all zero when it met none.
struct RaycastHit {
  Ref<Collider> collider;
  float distance = 0;
  Vector3 normal;
  Vector3 point;

  Ref<Transform> transform() const { return collider ? &collider->transform() : nullptr; }

  static void Declare(Class<RaycastHit>& c);
};

/// The running colliders in space. Queries see every move that has been made before them.
class Physics : public Service {
 public:
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  /// Colliders further out or larger than this are left out, and rays end there.
  static constexpr float kReach = 100'000;

  Physics();
  ~Physics() override;

  /// The nearest hit. Rays hit triggers too, but not a solid that they start inside.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float distance = kNoLimit,
                                           int layer_mask = kDefaultLayers);

  /// One hit per collider, the nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = kNoLimit,
                                            int layer_mask = kDefaultLayers);

  void NoteChange(Collider& collider, bool of_shape);
  void Remove(Collider& collider);

  static void Declare(Class<Physics>& c);

 private:
  struct Space;

  void Step();
  void FollowPointer();

  std::unique_ptr<Space> space_;
  ContactTracker contacts_;
  Ref<Collider> pressed_;
};

}  // namespace Engine

#pragma once

#include "presentation/effects/authored_needs.h"

namespace Tessark {

/// Keeps the particles of its object in a box that moves with it: one that leaves comes back on the
/// opposite face.
class ParticleSpaceRepeater : public ScriptComponent {
 public:
  Vector3 space_size{10, 10, 10};
  /// From the object to the lowest corner of the box.
  Vector3 space_offset{-5, -5, 0};

  static void Declare(Class<ParticleSpaceRepeater>& c);

 private:
  void OnUpdate() override;

  const char* UnmetNeed() const;

  AuthoredNeeds needs_;
};

}  // namespace Tessark

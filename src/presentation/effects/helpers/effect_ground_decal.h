#pragma once

#include "platform/render/mesh.h"
#include "presentation/effects/authored_needs.h"
#include "presentation/effects/helpers/grid_mesh.h"

namespace Tessark {

/// Drapes a quad or a ring of its x-y plane over the layer "Land", once after each enabling.
class EffectGroundDecal : public ScriptComponent {
 public:
  /// The quad is 1 across; the circle has the radius 1.
  enum class Shape { quad, circle };

  static constexpr float kCheckDist = 20;

  /// The height above the ground.
  float ground_offset = 0.1f;
  Shape model_shape = Shape::quad;
  /// The radius of the ring's hole.
  float inner_circle_ratio = 0;

  Shared<Mesh> ground_mesh;

  /// Drapes it again where it is now.
  void ReCalMesh();

  static void Declare(Class<EffectGroundDecal>& c);

 private:
  void OnEnable() override;
  void OnUpdate() override;

  const char* UnmetNeed() const;
  bool CalQuadMesh();
  bool CalCircleMesh();

  /// The cells along x and y; the spokes and the gaps between the rings.
  GridSize GetQuadMeshCount() const;
  GridSize GetCircleMeshCount() const;

  Vector3 ToGroundMeshPos(const Vector3& point) const;

  int layer_mask = 0;
  bool need_update = true;
  AuthoredNeeds needs_;
};

void Declare(Enum<EffectGroundDecal::Shape>& e);

}  // namespace Tessark

#pragma once

#include "platform/render/materials/property_block.h"
#include "platform/render/mesh.h"
#include "presentation/effects/authored_needs.h"

namespace Tessark {

/// A warning sector of radius 1 in its x-z plane, centred on its z axis. Its progress slides the
/// texture along the radius.
class EffectAlertArea : public ScriptComponent {
 public:
  enum class Shape { circle };

  Shape shape_ = Shape::circle;
  /// The columns of a full turn, and the rows of the full radius.
  int vertex_count_horizontal_ = 50;
  int vertex_count_vertical_ = 3;
  /// As a share of a full turn.
  float angle_ = 1;
  /// The inner radius.
  float hole_ = 0;
  float progress_ = 1;
  bool progress_inverse_ = false;
  /// The shares of the texture that lie outside the sector: before its start, inside its inner
  /// edge, after its end and outside its outer edge.
  Vector4 border_;

  Shared<Mesh> mesh_;

  void SetParam(float angle, float hole);
  void SetProgress(float progress, bool progress_inverse);

  static void Declare(Class<EffectAlertArea>& c);

 private:
  void OnUpdate() override;

  void ReCalMesh();
  void ReCalMaterial();
  bool CalCircleMesh();
  const char* UnmetNeed() const;

  float ColumnCount() const;
  float RowCount() const;

  PropertyBlock prop_block_;
  bool need_update_ = true;
  AuthoredNeeds needs_;
};

void Declare(Enum<EffectAlertArea::Shape>& e);

}  // namespace Tessark

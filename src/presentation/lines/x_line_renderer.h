#pragma once

#include "platform/animation/curve.h"
#include "platform/render/camera_callbacks.h"
#include "platform/render/materials/material.h"
#include "platform/render/mesh.h"
#include "presentation/effects/authored_needs.h"

namespace Tessark {

/// One camera-facing quad from its object to a target, with an animated width, colour and
/// flip-book row. It is drawn after each camera that sees its layer.
class XLineRenderer : public ScriptComponent, public AfterCameraListener {
 public:
  /// The material of the quad; a default one when none is authored.
  Shared<Material> mat;
  /// Over the phase, which runs from 0 to 1 in each `life_time`.
  Shared<Curve> width = Curve::Line(2, 2);
  /// Whether the width is scaled so that its largest is `max_width`.
  bool use_max_width = false;
  /// The largest width in world units, with `use_max_width`.
  float max_width = 1;
  /// `max_width` as it was at creation.
  float original_max_width = 1;
  /// The length of a phase, in seconds.
  float life_time = 1;
  /// The line ends after this many phases; with 0 it never does.
  int loop_count = 1;
  /// Whether the texture repeats along the line, once every `tile_size` world units.
  bool use_tile = true;
  /// The length of line, in world units, over which the texture runs once.
  float tile_size = 5;
  /// The rows of the flip-book, shown at `sheet_fps` rows a second.
  int sheet_y = 1;
  /// How many rows of the flip-book a second shows.
  float sheet_fps = 24;
  /// The colours over the phase, evenly spread.
  Array<Color> colors{kWhite, kWhite};
  /// Restarts the clock in the next frame.
  bool test_replay = false;
  /// Where the line ends: the authored one, or else the child "target", made 5 units ahead when
  /// there is none.
  Ref<Transform> target;

  /// The quad as it was last drawn, in the world; none once it is released.
  Shared<Mesh> mesh;
  float time = 0;
  float sheet = 1;

  /// Ends the drawing for good; throws the second time.
  void Release();

  static void Declare(Class<XLineRenderer>& c);

 private:
  void OnCreate() override;
  void OnEnable() override { time = 0; }
  void OnUpdate() override;
  void OnAfterCamera(Camera& camera) override;
  void OnDestroy() override;

  const char* UnmetNeed() const;
  Color ColorAt(float phase) const;

  /// False, with the mesh as it was, when a value is not finite.
  bool BuildQuad(const Vector3& eye);

  AuthoredNeeds needs_;
};

}  // namespace Tessark

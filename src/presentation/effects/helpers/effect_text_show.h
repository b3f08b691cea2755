#pragma once

#include "platform/animation/curve.h"
#include "platform/ui/graphics/mesh_modifier.h"
#include "presentation/effects/authored_needs.h"

namespace Tessark {

/// Reveals the glyphs of a UI text one by one, at most one per frame, from each enabling on.
class EffectTextShow : public UI::MeshModifier {
 public:
  static constexpr int kCharVertexCount = 4;

  /// Seconds between two glyphs.
  float interval = 0;
  /// The factor on a glyph's alpha, over its age in seconds.
  Shared<Curve> process = Curve::Line(0, 1);
  /// The age after which a glyph is left alone.
  float fade_time = 0;
  float delay_time = 0;

  void ModifyMesh(UI::VertexBuffer& mesh) override;

  static void Declare(Class<EffectTextShow>& c);

 private:
  void OnEnable() override;
  void OnUpdate() override;

  /// The first glyph that is still fading, and the first that is still hidden.
  int start_index = 0;
  int end_index = 0;
  /// Since the last glyph was revealed.
  float time = 0;
  float start_time = 0;
  float end_time = 0;
  int vertcount = 0;

  /// Whether the mesh shows a glyph in the middle of its fade.
  bool shows_fade_ = false;
  AuthoredNeeds needs_;
};

}  // namespace Tessark

#pragma once

#include <set>
#include <vector>

#include "core/engine.h"
#include "platform/render/textures/texture_2d.h"

namespace Tessark {

/// An alpha texture that is wiped away for good, as "_MaskTex" of the material of the image on the
/// same object. Points run from 0 to 1 across it; those added before the start are kept for it.
class DynamicWipeMask : public ScriptComponent {
 public:
  int textureWidth = 512;
  int textureHeight = 512;
  /// The full size of one stamp, in pixels.
  glm::ivec2 wipeRadius{10, 10};
  /// The width of a stamp's soft edge in pixels, and the exponent of its rise.
  int threshold = 5;
  float pow = 1;

  /// Half the size of the part of a stamp that is wholly clear.
  Vector2 HalfThresholdRadius() const;

  void AddWipePoint(const Vector2& point) { Wipe(TransPointToPixel(point)); }
  void AddWipePoints(const std::vector<Vector2>& points);
  void AddWipePointsBetweenTwoPoint(const Vector2& start, const Vector2& end);

  glm::ivec2 TransPointToPixel(const Vector2& point) const;
  Shared<Texture2D> GenerateProceduralTexture() const;
  void WriteWipePointInTexture(glm::ivec2 pixel);

  static void Declare(Class<DynamicWipeMask>& c);

 private:
  void OnStart() override;

  void Wipe(glm::ivec2 pixel);

  Shared<Texture2D> proceduralTexture;
  std::set<std::pair<int, int>> wipePixels;
  bool isStarted = false;
};

}  // namespace Tessark

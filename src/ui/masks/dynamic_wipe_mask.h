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
  /// The mask's width in pixels, taken at the start.
  int textureWidth = 512;
  /// The mask's height in pixels, taken at the start.
  int textureHeight = 512;
  /// The full size of one stamp, in pixels.
  glm::ivec2 wipeRadius{10, 10};
  /// The width of a stamp's soft edge in pixels.
  int threshold = 5;
  /// The exponent of the rise of a stamp's soft edge.
  float pow = 1;

  /// Half the size of the part of a stamp that is wholly clear.
  Vector2 HalfThresholdRadius() const;

  /// Wipes a stamp at the point, from (0, 0) at the lower left of the mask to (1, 1) at its upper
  /// right.
  void AddWipePoint(const Vector2& point) { Wipe(TransPointToPixel(point)); }
  /// Wipes a stamp at each point.
  void AddWipePoints(const std::vector<Vector2>& points);
  /// Wipes stamps along the straight line between the two points, one to a pixel; a line longer
  /// than four of the largest textures raises an error.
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

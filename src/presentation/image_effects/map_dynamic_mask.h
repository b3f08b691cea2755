#pragma once

#include "core/engine.h"
#include "platform/render/graphics.h"

namespace Tessark {

/// Turns a picture of map areas into a blurred mask, and sets that as "_MaskTex" on the material
/// of the UI image beside it.
class MapDynamicMask : public ScriptComponent {
 public:
  static constexpr int kMaxIterations = 64;

  /// The picture of the map's areas, one grey level to an area.
  Shared<Texture> _AreaTex;
  /// The area that the mask shows.
  int _MaskOrder = 0;
  /// The area that the mask shows grey.
  int _GrayOrder = 0;
  /// The shader that picks the areas out of `_AreaTex`.
  Shared<Shader> m_Shader;
  /// The shader of the blur.
  Shared<Shader> gaussianBlurShader;
  /// How many times the mask is blurred, up to 64.
  int iterations = 3;
  /// How far each blur pass spreads, in pixels of the smaller copy.
  float blurSpread = 0.6f;
  /// By how much the mask is shrunk before it is blurred; below 1 it is not.
  int downSample = 2;

  /// Rebuilds the mask, unless an order is negative or both are as they were.
  void SetMaskAndGrayOrder(int mask, int gray);

  /// Made from `gaussianBlurShader` when it is first read.
  Shared<Material> gaussianMaterial();

  /// A smaller, blurred copy of `src`; `src` itself when `downSample` is below 1.
  TemporaryTexture GaussianBlur(TemporaryTexture src);

  static void Declare(Class<MapDynamicMask>& c);

 private:
  void OnStart() override;
  void OnDestroy() override;

  void UpdateMaskRenderTexture();

  Shared<Material> m_Material;
  TemporaryTexture m_RenderTexture;
  Shared<Material> imageMaterial;
  bool is_start = false;
  Shared<Material> gaussianBlurMaterial;
};

}  // namespace Tessark

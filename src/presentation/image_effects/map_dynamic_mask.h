#pragma once

#include "core/engine.h"
#include "platform/render/graphics.h"

namespace Tessark {

/// Turns a picture of map areas into a blurred mask, and sets that as "_MaskTex" on the material
/// of the UI image beside it.
class MapDynamicMask : public ScriptComponent {
 public:
  static constexpr int kMaxIterations = 64;

  Shared<Texture> _AreaTex;
  int _MaskOrder = 0;
  int _GrayOrder = 0;
  Shared<Shader> m_Shader;
  Shared<Shader> gaussianBlurShader;
  int iterations = 3;
  float blurSpread = 0.6f;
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

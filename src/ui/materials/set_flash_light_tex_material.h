#pragma once

#include "core/engine.h"
#include "platform/ui/graphics/graphic.h"

namespace Tessark {

/// Feeds the flowing-light material of the graphic on its object in every frame.
class SetFlashLightTexMaterial : public ScriptComponent {
 public:
  /// The sprite's rectangle as fractions of its texture.
  float widthRate = 1;
  float heightRate = 1;
  float xOffsetRate = 0;
  float yOffsetRate = 0;
  Ref<UI::Graphic> maskableGraphic;
  Shared<Texture> flowTex;
  Color tintCol;
  float speed = 6;
  float power = 0.5f;
  Vector2 tiling{1, 1};
  float amScale = 0.05f;
  float width = 10;

  void SetShader();

  static void Declare(Class<SetFlashLightTexMaterial>& c);

 private:
  void OnCreate() override;
  void OnStart() override { SetShader(); }
  void OnUpdate() override { SetShader(); }
};

}  // namespace Tessark

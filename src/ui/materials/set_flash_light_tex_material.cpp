/*
 * Reads the sprite's place in its texture once, at creation, then writes that and the authored
 * settings into the graphic's material at the start and in every update. A setting changed at run
 * time therefore shows at the next update, but a sprite changed later keeps the old rectangle.
 */
#include "ui/materials/set_flash_light_tex_material.h"

#include "platform/ui/graphics/image.h"

namespace Tessark {

void SetFlashLightTexMaterial::OnCreate() {
  // Replaces whatever graphic was authored in the field. SetShader dereferences it, so the object
  // must have a graphic.
  maskableGraphic = object().GetComponent<UI::Graphic>();
  const auto* image = As<UI::Image>(maskableGraphic.get());
  // For a graphic that is no image, or an image without a sprite, the four rates keep their
  // authored values, by default the whole texture.
  if (image && image->sprite) {
    const Rect area = image->sprite->uv_rect();
    widthRate = area.width;
    heightRate = area.height;
    xOffsetRate = area.x;
    yOffsetRate = area.y;
  }
  Log::Info(" widthRate{0}, heightRate{1}， xOffsetRate{2}， yOffsetRate{3}", widthRate, heightRate,
            xOffsetRate, yOffsetRate);
}

void SetFlashLightTexMaterial::SetShader() {
  Material& material = *maskableGraphic->material();
  material.SetTexture("_FlowTex", flowTex);
  material.SetColor("_FlowlightColor", tintCol);
  material.SetFloat("_MoveSpeed", speed);
  // The tiling fills x and y of the shader's vector; z and w stay 0.
  material.SetVector("_Tiling", {tiling, 0, 0});
  material.SetFloat("_AmScale", amScale);
  material.SetFloat("_WidthRate", widthRate);
  material.SetFloat("_HeightRate", heightRate);
  material.SetFloat("_XOffset", xOffsetRate);
  material.SetFloat("_YOffset", yOffsetRate);
  material.SetFloat("_ClipSoftX", 10);
  material.SetFloat("_ClipSoftY", 10);
  material.SetFloat("_LargeWidth", -0.1f);
  // The default width of 10 reaches the shader as 0.001.
  material.SetFloat("_LittleWidth", width / 10000);
  material.SetFloat("_Power", power);
}

void SetFlashLightTexMaterial::Declare(Class<SetFlashLightTexMaterial>& c) {
  using T = SetFlashLightTexMaterial;
  c.Name("SetFlashLightTexMaterial").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&T::widthRate>("widthRate", kAuthored);
  c.Field<&T::heightRate>("heightRate", kAuthored);
  c.Field<&T::xOffsetRate>("xOffsetRate", kAuthored);
  c.Field<&T::yOffsetRate>("yOffsetRate", kAuthored);
  c.Field<&T::maskableGraphic>("maskableGraphic", kAuthored);
  c.Field<&T::flowTex>("flowTex", kAuthored);
  c.Field<&T::tintCol>("tintCol", kAuthored);
  c.Field<&T::speed>("speed", kAuthored);
  c.Field<&T::power>("power", kAuthored);
  c.Field<&T::tiling>("tiling", kAuthored);
  c.Field<&T::amScale>("amScale", kAuthored);
  c.Field<&T::width>("width", kAuthored);
}

}  // namespace Tessark

#include "ui/masks/mask_image.h"

namespace Tessark {

Shared<Material> MaskImage::GetModifiedMaterial(Shared<Material> baseMaterial) {
  return WithStencilTest(std::move(baseMaterial), Comparison::kNotEqual);
}

void MaskImage::OnStart() {
  if (frame) rect_transform().SetSize(frame->rect().size());
}

void MaskImage::OnUpdate() {
  if (!frame) return;
  const Vector3 position = frame->transform().position();
  // A move, even to the same place, has the canvas's mesh written again.
  if (!NearlyEqual(transform().position(), position)) transform().set_position(position);
}

void MaskImage::Declare(Class<MaskImage>& c) {
  c.Name("MaskImage").Base<UI::Image>();
  c.Field<&MaskImage::frame>("frame");
  c.Method<&MaskImage::GetModifiedMaterial>("GetModifiedMaterial");
}

}  // namespace Tessark

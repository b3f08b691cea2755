/*
 * Fills its rectangle with one quad. The shown part is stored in the vertices, so changing it
 * marks the mesh dirty, while the texture stays outside the mesh.
 */
#include "platform/ui/graphics/raw_image.h"

namespace Engine::UI {

void RawImage::set_uv_rect(const Rect& rect) {
  if (std::exchange(uv_rect_, rect) != rect) SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexBuffer& mesh) {
  mesh.AddRect(rect_transform().rect(), uv_rect_, Pixel::From(color()));
}

void RawImage::Declare(Class<RawImage>& c) {
  c.Name("Engine.UI.RawImage").Base<Graphic>();
  c.Field<&RawImage::texture>("texture");
  c.Property<&RawImage::uv_rect, &RawImage::set_uv_rect>("uv_rect");
}

}  // namespace Engine::UI

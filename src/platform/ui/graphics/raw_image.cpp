#include "platform/ui/graphics/raw_image.h"

namespace Engine::UI {

void RawImage::Declare(Class<RawImage>& c) {
  c.Name("Engine.UI.RawImage").Base<Graphic>();
  c.Field<&RawImage::texture>("texture");
}

}  // namespace Engine::UI

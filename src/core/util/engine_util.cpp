#include "core/util/engine_util.h"

#include "platform/base/files.h"
#include "platform/render/graphics.h"
#include "platform/render/screenshots.h"

namespace Tessark {
namespace {

constexpr char kDefaultName[] = "Screenshot23333";

std::string InDataFolder(const std::string& name) {
  return fmt::format("{}/{}.png", Application::data_folder(), name);
}

}  // namespace

void EngineUtil::SetObjAndAllChildLayer(SceneObject& obj, int layer, bool includeInactive) {
  obj.ForEachInTree(includeInactive, [layer](SceneObject& each) { each.set_layer(layer); });
}

void EngineUtil::CaptureScreen(const std::optional<std::string>& _path) {
  Use<Screenshots>().Request(_path.value_or(fmt::format("{}.png", kDefaultName)));
}

Shared<Texture2D> EngineUtil::CaptureScreen(const Rect& rect, bool _isCreatePhoto,
                                            const std::optional<std::string>& _path) {
  const Shared<Texture2D> texture = Screenshots::Read(rect);
  if (_isCreatePhoto) {
    const std::string path = _path.value_or(InDataFolder(kDefaultName));
    Files::Write(path, texture->EncodePng());
    Log::Info("截屏了一张图片:\u00A0{}", path);
  }
  return texture;
}

Shared<Texture2D> EngineUtil::CaptureCamera(Camera& _camera, const Rect& _rect, int _destX,
                                            int _destY, bool _isCreatePhoto,
                                            const std::optional<std::string>& photo_name,
                                            const std::optional<std::string>& _path) {
  const auto target = Make<RenderTexture>(ToInt(_rect.width), ToInt(_rect.height), 24);
  {
    _camera.target_texture = nullptr;
    const ScopedValue targeted(_camera.target_texture, target);
    _camera.Render();
  }
  const auto texture = Make<Texture2D>(target->width(), target->height(), TextureFormat::kArgb32);
  const ScopedView view({target});
  texture->ReadPixels(_rect, _destX, _destY);
  texture->Apply();
  if (_isCreatePhoto) {
    Files::Write(_path.value_or(InDataFolder(photo_name.value_or(kDefaultName))),
                 texture->EncodePng());
  }
  return texture;
}

Shared<Texture2D> EngineUtil::ScaleTexture(const Texture2D& source, int targetWidth,
                                           int targetHeight) {
  const auto result = Make<Texture2D>(targetWidth, targetHeight, source.format(), true);
  for (int y = 0; y < targetHeight; ++y) {
    for (int x = 0; x < targetWidth; ++x) {
      const Vector2 uv = Vector2(x, y) / result->size();
      result->SetPixel(x, y, source.GetPixelBilinear(uv.x, uv.y));
    }
  }
  result->Apply();
  return result;
}

Shared<Texture2D> EngineUtil::TextureCut(const Shared<Texture2D>& tex, float ratio) {
  if (!tex || ratio <= 0) return tex;
  const Vector2 size = tex->size() * ratio;
  const auto result = Make<Texture2D>(ToInt(size.x), ToInt(size.y), TextureFormat::kArgb32);
  for (int y = 0; y < result->height(); ++y) {
    for (int x = 0; x < result->width(); ++x) {
      const Vector2 from = Vector2(x, y) * (1 / ratio);
      result->SetPixel(x, y, tex->GetPixel(ToInt(from.x), ToInt(from.y)));
    }
  }
  return result;
}

void EngineUtil::Declare(Class<EngineUtil>& c) {
  using Path = const std::optional<std::string>&;
  c.Name("Tessark.EngineUtil").Base<HostObject>();
  c.Constructor<>();
  c.Method<&EngineUtil::SetObjAndAllChildLayer>("SetObjAndAllChildLayer");
  c.Method<Pick<Path>(&EngineUtil::CaptureScreen)>("CaptureScreen");
  c.Method<Pick<const Rect&, bool, Path>(&EngineUtil::CaptureScreen)>("CaptureScreen");
  c.Method<&EngineUtil::CaptureCamera>("CaptureCamera");
  c.Method<&EngineUtil::ScaleTexture>("ScaleTexture");
  c.Method<&EngineUtil::TextureCut>("TextureCut");
}

}  // namespace Tessark

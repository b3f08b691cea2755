#pragma once

#include <optional>
#include <string>

#include "core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/textures/texture_2d.h"

namespace Tessark {

/// Layers, captures and texture resizing for the scripts.
class EngineUtil : public HostObject {
 public:
  /// Puts the object and all below it in `layer`; inactive ones only with `includeInactive`.
  static void SetObjAndAllChildLayer(SceneObject& obj, int layer, bool includeInactive);

  /// Saves the screen image as PNG at the end of the frame. A relative path starts in the
  /// persistent folder.
  static void CaptureScreen(const std::optional<std::string>& _path);

  /// Reads an area of the screen image as it is now.
  static Shared<Texture2D> CaptureScreen(const Rect& rect, bool _isCreatePhoto,
                                         const std::optional<std::string>& _path);

  /// Renders the camera at the size of `_rect`, and leaves it without a target.
  static Shared<Texture2D> CaptureCamera(Camera& _camera, const Rect& _rect, int _destX, int _destY,
                                         bool _isCreatePhoto,
                                         const std::optional<std::string>& photo_name,
                                         const std::optional<std::string>& _path);

  /// A bilinear resample, taken at the lower left corner of each new pixel.
  static Shared<Texture2D> ScaleTexture(const Texture2D& source, int targetWidth, int targetHeight);

  /// A nearest-neighbour resize; `tex` itself for a ratio of 0 or less.
  static Shared<Texture2D> TextureCut(const Shared<Texture2D>& tex, float ratio);

  static void Declare(Class<EngineUtil>& c);
};

}  // namespace Tessark

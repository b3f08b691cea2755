#pragma once

#include <string>
#include <vector>

#include "platform/render/textures/texture_2d.h"

namespace Engine {

/// Copies of the screen image.
class Screenshots : public Service {
 public:
  Screenshots();

  /// An area of the screen image as it is now, without alpha.
  static Shared<Texture2D> Read(const Rect& area);
  static Shared<Texture2D> Read();

  /// Saves this frame's finished picture as PNG. A relative path starts in the persistent folder.
  void Request(const std::string& path);

 private:
  std::vector<std::string> paths_;
};

}  // namespace Engine

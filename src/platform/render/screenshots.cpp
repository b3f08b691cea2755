/*
 * Collects requested paths and, in the present phase, encodes the screen once and writes the same
 * PNG to each of them.
 */
#include "platform/render/screenshots.h"

#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/guard.h"
#include "platform/render/graphics.h"

namespace Engine {

Screenshots::Screenshots() {
  World::Current().Schedule(Phase::kPresent, [this] {
    // The queue is emptied before the work starts, so a request whose reading or encoding throws
    // is not tried again in the next frame.
    const std::vector<std::string> paths = std::exchange(paths_, {});
    if (paths.empty()) return;
    const std::string png = Read()->EncodePng();
    for (const std::string& path : paths) Guard([&] { Files::Write(path, png); });
  });
}

Shared<Texture2D> Screenshots::Read(const Rect& area) {
  const auto copy = Make<Texture2D>(ToInt(area.width), ToInt(area.height), TextureFormat::kRgb24);
  const ScopedView screen({});
  copy->ReadPixels(area, 0, 0);
  return copy;
}

Shared<Texture2D> Screenshots::Read() {
  const Vector2 size = Graphics::ScreenImage()->size();
  return Read({0, 0, size.x, size.y});
}

void Screenshots::Request(const std::string& path) {
  // Joining with `/` drops the folder when `path` is absolute.
  paths_.push_back(std::filesystem::path(Application::persistent_folder()) / path);
}

}  // namespace Engine

#include "platform/assets/assets.h"

#include <filesystem>

#include "platform/base/files.h"

namespace Engine {

std::string Assets::Read(const std::string& path) {
  const std::filesystem::path plain = std::filesystem::path(path).lexically_normal();
  if (plain.empty() || plain.is_absolute() || *plain.begin() == "..") {
    throw Error("{} is not a path inside the data folder", path);
  }
  return Files::Read(Application::data_folder() + "/" + plain.native());
}

void Assets::Declare(Class<Assets>& c) {
  c.Name("Engine.Assets");
  /// The file at the path inside the data folder, loaded once and then shared: a ".json" file as
  /// a template, or with a "type" as an asset of that class; other files by their extension, or
  /// as a text asset. Raises an error, naming the file and the place, when it cannot be read.
  c.Static("Load",
           [](const std::string& path) { return Use<Assets>().Load(path, TypeOf<Object>()); });
  c.Static("Load", [](const std::string& path, const Type& type) {
    return Use<Assets>().Load(path, type);
  });
}

void Scenes::Declare(Class<Scenes>& c) {
  c.Name("Engine.Scenes");
  /// Reads the scene file at the path inside the data folder now, and lets it replace the
  /// current scene at the end of the frame; raises an error when it cannot be read.
  c.Static("Load", [](const std::string& path) { Use<Assets>().LoadScene(path); });
}

}  // namespace Engine

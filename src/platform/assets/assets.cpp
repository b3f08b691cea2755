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
  c.Static("Load",
           [](const std::string& path) { return Use<Assets>().Load(path, TypeOf<Object>()); });
  c.Static("Load", [](const std::string& path, const Type& type) {
    return Use<Assets>().Load(path, type);
  });
}

void Scenes::Declare(Class<Scenes>& c) {
  c.Name("Engine.Scenes");
  c.Static("Load", [](const std::string& path) { Use<Assets>().LoadScene(path); });
}

}  // namespace Engine

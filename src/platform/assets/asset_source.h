#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Engine {

/// A place that files are loaded from: the data folder or a bundle. While a loaded asset is held,
/// loading its file again gives the same one.
class AssetSource {
 public:
  AssetSource() = default;
  AssetSource(const AssetSource&) = delete;
  AssetSource& operator=(const AssetSource&) = delete;
  virtual ~AssetSource() = default;

  /// Throws an error that names the file when it is missing.
  virtual std::string Read(const std::string& path) = 0;

  /// The file as a `wanted`. A ".json" file is a template, or with a "type" an asset of that class;
  /// other extensions go to the class that declares them, and failing that become a `TextAsset`.
  Value Load(const std::string& path, const Type& wanted);

  template <class T>
  Shared<T> Load(const std::string& path) {
    return FromValue<Shared<T>>(Load(path, TypeOf<T>()));
  }

  /// Reads the scene file now, and lets it replace the current scene at the end of the frame.
  void LoadScene(const std::string& path);

  /// Destroys the templates and assets loaded so far.
  void DestroyLoaded();

 private:
  Value LoadJson(const std::string& path);
  Value LoadFile(const std::string& path, const Type& type);

  std::map<std::string, Ref<SceneObject>> templates_;
  /// By path and the class whose loader read it; no class for a ".json" file.
  std::map<std::pair<std::string, const Type*>, std::weak_ptr<HostObject>> assets_;
};

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "platform/assets/archive.h"
#include "platform/assets/asset.h"
#include "platform/assets/asset_source.h"

namespace Engine {

/// The templates, scenes and assets of one archive, by their paths inside it.
class Bundle : public Asset, public AssetSource {
 public:
  explicit Bundle(ArchiveFiles files) : files_(std::move(files)) {}

  std::string Read(const std::string& path) override;
  /// Whether the bundle holds a file of this path.
  bool Contains(const std::string& path) const { return files_.contains(path); }
  /// The paths of the bundle's files, as an array.
  std::vector<std::string> GetPaths() const;

  /// Frees the files. What has been loaded from them stays, unless `destroy_loaded`.
  void Unload(bool destroy_loaded);

  static void Declare(Class<Bundle>& c);

 private:
  void OnDestroy() override { files_.clear(); }

  ArchiveFiles files_;
};

}  // namespace Engine

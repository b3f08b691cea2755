#pragma once

#include <string>

#include "platform/assets/asset_source.h"
#include "platform/system/world.h"

namespace Engine {

/// The files of the data folder, by their paths inside it.
class Assets : public Service, public AssetSource {
 public:
  std::string Read(const std::string& path) override;

  static void Declare(Class<Assets>& c);
};

/// The scripts' way to the scenes of the data folder.
struct Scenes {
  static void Declare(Class<Scenes>& c);
};

}  // namespace Engine

#pragma once

#include <string>

#include "core/engine.h"
#include "ui/waves/photo_water_waves.h"

namespace Tessark {

/// A pair of pictures and the label of its button.
struct WaterWavesItem {
  std::string Name;
  Shared<Sprite> PhotoSprite;
  Shared<Sprite> WaterSprite;

  static void Declare(Class<WaterWavesItem>& c);
};

/// A demo with one button for each pair of pictures, which switches the water-waves picture to it.
class testWaterWavesGUI : public ScriptComponent {
 public:
  Ref<PhotoWaterWaves> photoWaterWaves;
  Array<WaterWavesItem> items;

  static void Declare(Class<testWaterWavesGUI>& c);

 private:
  void OnGui() override;
};

}  // namespace Tessark

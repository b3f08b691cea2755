#include "devtools/test_water_waves_gui.h"

#include "platform/gui/gui.h"

namespace Tessark {

void testWaterWavesGUI::OnGui() {
  for (Rect place{10, 10, 130, 35}; const WaterWavesItem& item : items) {
    if (Gui::Button(place, item.Name)) {
      Guard([&] { photoWaterWaves->ChangePhotoTexture(item.PhotoSprite, item.WaterSprite); });
    }
    place.y += 45;
  }
}

void WaterWavesItem::Declare(Class<WaterWavesItem>& c) {
  c.Name("WaterWavesItem").WithoutClassTable();
  c.Field<&WaterWavesItem::Name>("Name");
  c.Field<&WaterWavesItem::PhotoSprite>("PhotoSprite");
  c.Field<&WaterWavesItem::WaterSprite>("WaterSprite");
}

void testWaterWavesGUI::Declare(Class<testWaterWavesGUI>& c) {
  c.Name("testWaterWavesGUI").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&testWaterWavesGUI::photoWaterWaves>("photoWaterWaves");
  c.Field<&testWaterWavesGUI::items>("items");
}

}  // namespace Tessark

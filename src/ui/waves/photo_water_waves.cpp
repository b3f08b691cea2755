/*
 * Gives the normal image the photo, and the other two images the water sprite or, without one, the
 * photo again, flipping the waves image in that case.
 */
#include "ui/waves/photo_water_waves.h"

namespace Tessark {

void PhotoWaterWaves::ChangePhotoTexture(Shared<Sprite> photo, Shared<Sprite> water) {
  photoSprite = std::move(photo);
  waterSprite = std::move(water);
  ChangePhotoTexture();
}

void PhotoWaterWaves::ChangePhotoTexture() {
  const bool mirrors = !waterSprite;
  imageNormal->sprite = photoSprite;
  imageBackground->sprite = imageWaves->sprite = mirrors ? photoSprite : waterSprite;
  // Half a turn with x scaled by -1 is a vertical flip: the point (2, 3) goes to (-2, 3) and then
  // to (2, -3).
  imageWaves->transform().set_rotation(AngleAxis(mirrors ? 180 : 0, kForward));
  imageWaves->transform().set_local_scale({mirrors ? -1 : 1, 1, 1});
}

void PhotoWaterWaves::Declare(Class<PhotoWaterWaves>& c) {
  using T = PhotoWaterWaves;
  c.Name("Tessark.PhotoWaterWaves").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&T::photoSprite>("photoSprite", kAuthored);
  c.Field<&T::waterSprite>("waterSprite", kAuthored);
  c.Field<&T::imageNormal>("imageNormal", kAuthored);
  c.Field<&T::imageWaves>("imageWaves", kAuthored);
  c.Field<&T::wavesUI>("wavesUI", kAuthored);
  c.Field<&T::imageBackground>("imageBackground", kAuthored);
}

}  // namespace Tessark

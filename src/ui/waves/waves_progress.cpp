/*
 * Lowers progress by the frame's time on each update while it runs and derives the text, the wave
 * height and the layers' position from it; StartProgress begins again at 100.
 */
#include "ui/waves/waves_progress.h"

namespace Tessark {
namespace {

constexpr float kPercentPerSecond = 5;
/// The layers' height in the world at the end.
constexpr float kLowestY = -50;

}  // namespace

void WavesProgress::StartProgress() {
  isProgress = true;
  progress = 100;
}

void WavesProgress::OnUpdate() {
  if (!isProgress) return;
  progress = std::max(progress - kPercentPerSecond * Time::delta_time(), 0.0f);
  // The update that reaches 0 still runs to its end, so the last values are set: 0%, a wave height
  // of 1 and y at -50.
  isProgress = progress > 0;
  txtProgress->set_text(fmt::format("{}%", ToInt(progress)));

  Vector3 position = wavesFront->transform().position();
  position.y = Lerp(kLowestY, 0.0f, progress / 100);
  // Both layers take the front one's x and z. At progress 50, y is -25 and the wave height 6.5.
  for (const Ref<WavesUI> layer : {wavesBack, wavesFront}) {
    layer->wavesHeight = Lerp(MinWaveHeight, MaxWavesHeight, progress / 100);
    layer->transform().set_position(position);
  }
}

void WavesProgress::Declare(Class<WavesProgress>& c) {
  using T = WavesProgress;
  c.Name("Tessark.WavesProgress").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&T::wavesBack>("wavesBack", kAuthored);
  c.Field<&T::wavesFront>("wavesFront", kAuthored);
  c.Field<&T::txtProgress>("txtProgress", kAuthored);
  c.Method<&T::StartProgress>("StartProgress", kHidden);
}

}  // namespace Tessark

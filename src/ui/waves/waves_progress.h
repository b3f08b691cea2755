#pragma once

#include "platform/ui/text/text.h"
#include "ui/waves/waves_ui.h"

namespace Tessark {

/// Counts a loading picture down from 100, flattening and lowering its two layers of waves.
class WavesProgress : public ScriptComponent {
 public:
  static constexpr float MaxWavesHeight = 12;
  static constexpr float MinWaveHeight = 1;

  Ref<WavesUI> wavesBack;
  Ref<WavesUI> wavesFront;
  Ref<UI::Text> txtProgress;

  void StartProgress();

  static void Declare(Class<WavesProgress>& c);

 private:
  void OnUpdate() override;

  float progress = 100;
  bool isProgress = true;
};

}  // namespace Tessark

#include "presentation/classes.h"

#include "presentation/detail/classes.h"
#include "presentation/image_effects/classes.h"
#include "presentation/ordering/classes.h"
#include "presentation/rendering/classes.h"
#include "presentation/sound/audio_mixer_mgr.h"

namespace Tessark {

void RegisterPresentationClasses() {
  RegisterDetailClasses();
  RegisterImageEffectClasses();
  RegisterOrderingClasses();
  RegisterRenderingClasses();
  Register<AudioMixerMgr>();
}

}  // namespace Tessark

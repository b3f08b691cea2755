#pragma once

namespace Engine {

/// Registers sound clips, sources and the mixer.
void RegisterAudioClasses();

}  // namespace Engine

#pragma once

#include "core/engine.h"

namespace Tessark {

class Util;

/// The members of `Util` that set how much is drawn.
namespace QualityUtil {

/// Forces every LOD group on and below `g` to a level: its last for a negative one, and none at
/// all for one beyond the last.
void ChangeLOD(SceneObject& g, int level);

/// Moves every LOD group on and below `g` to a quality level of its `LODSetting`.
void SetLODLevel(SceneObject& g, int level);

/// Each switches one setting in the profile of the object's post-processing volume.
void SetProcessBloom(const SceneObject& g, bool active);
void SetColorGrading(const SceneObject& g, bool active);

void Declare(Class<Util> c);

}  // namespace QualityUtil

}  // namespace Tessark

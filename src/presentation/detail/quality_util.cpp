/*
 * Applies quality settings to an object's LOD groups or to its post-processing profile.
 * `ChangeLOD` forces a level on the group itself, while `SetLODLevel` rewrites the group's
 * transition heights through an `LODSetting`. The other two flip the `active` flag of one setting,
 * and throw when the profile lacks it.
 */
#include "presentation/detail/quality_util.h"

#include "core/util/util.h"
#include "platform/render/effects/post_process_volume.h"
#include "presentation/detail/lod_setting.h"

namespace Tessark {

void QualityUtil::ChangeLOD(SceneObject& g, int level) {
  for (const Ref<LodGroup>& group : g.GetComponentsInChildren<LodGroup>(true)) {
    // With three LODs, -1 gives 2, 1 stays 1, and 5 becomes 3, one past the last index.
    group->ForceLevel(level < 0 ? group->lod_count() - 1 : std::min(level, group->lod_count()));
  }
}

void QualityUtil::SetLODLevel(SceneObject& g, int level) {
  for (const Ref<LodGroup>& group : g.GetComponentsInChildren<LodGroup>(true)) {
    // A component added here has empty sets, which fill from the group's present heights.
    group->object().GetOrAddComponent<LODSetting>()->SetLODLevel(level);
  }
}

void QualityUtil::SetProcessBloom(const SceneObject& g, bool active) {
  const Shared<BloomSetting>& bloom = PostProcessVolume::ProfileOf(g).bloom;
  if (!bloom) throw Error("the profile of {} has no bloom", g.name());
  bloom->active = active;
}

void QualityUtil::SetColorGrading(const SceneObject& g, bool active) {
  const Shared<ColorGradingSetting>& grading = PostProcessVolume::ProfileOf(g).color_grading;
  if (!grading) throw Error("the profile of {} has no colour grading", g.name());
  grading->active = active;
}

void QualityUtil::Declare(Class<Util> c) {
  c.Method<&QualityUtil::ChangeLOD>("ChangeLOD");
  c.Method<&QualityUtil::SetLODLevel>("SetLODLevel");
  c.Method<&QualityUtil::SetProcessBloom>("SetProcessBloom");
  c.Method<&QualityUtil::SetColorGrading>("SetColorGrading");
}

}  // namespace Tessark

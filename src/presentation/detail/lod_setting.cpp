/*
 * Switches the LOD group on the same object between three sets of transition heights. Applying a
 * level copies heights from a set to the group, and `RecordInfo` copies them the other way; both
 * run `CheckInitParam` first, so that empty sets are filled before one is read. The group is
 * looked up anew at each use.
 */
#include "presentation/detail/lod_setting.h"

namespace Tessark {

// A level requested before the start is kept; without a request, the authored `curLevel` gives way
// to 0.
void LODSetting::OnStart() { SetLODLevel(level_requested_ ? curLevel : 0); }

void LODSetting::CheckInitParam() {
  if (!init_) InitParam();
}

void LODSetting::SetLODLevel(int level) {
  CheckInitParam();
  curLevel = level;
  level_requested_ = true;
  RefreshCurLevel();
}

void LODSetting::RecordInfo() {
  CheckInitParam();
  std::ranges::transform(group().lods(), HeightsIn(CurrentSet()).begin(), &Lod::transition_height);
  record = false;
}

void LODSetting::InitParam() {
  // All three sets are filled before any level is applied. Once `RefreshCurLevel` has changed the
  // group, a set filled later would copy the changed heights.
  for (std::vector<float>* set : {&level0, &level1, &level2}) InitLOD(*set);
  init_ = true;
}

void LODSetting::InitLOD(std::vector<float>& set) const {
  // The new entries are zero, so the test below then fills them from the group.
  if (set.empty()) set.resize(group().lods().size());
  const std::span<float> heights = HeightsIn(set);
  if (std::ranges::all_of(heights, [](float height) { return height == 0; })) {
    std::ranges::transform(group().lods(), heights.begin(), &Lod::transition_height);
  }
}

void LODSetting::RefreshCurLevel() {
  std::vector<Lod> lods = group().lods();
  const std::span<float> heights = HeightsIn(CurrentSet());
  float limit = 1.001f;
  for (size_t i = 0; i < lods.size(); ++i) {
    // Each height must lie below the one before: 0.5, 0.5, 0.2 becomes 0.5, 0.49, 0.2. The span is
    // a view, so the correction also stays in the set. The starting limit just above 1 lets a
    // first height of 1 through.
    if (heights[i] >= limit) heights[i] = limit - 0.01f;
    limit = lods[i].transition_height = heights[i];
  }
  group().set_lods(std::move(lods));
  refresh = false;
  lastLevel = curLevel;
}

LodGroup& LODSetting::group() const {
  LodGroup* group = object().FindComponent<LodGroup>();
  if (!group) throw Error("{} has no LOD group", name());
  return *group;
}

std::span<float> LODSetting::HeightsIn(std::vector<float>& set) const {
  const size_t count = group().lods().size();
  if (set.size() < count)
    throw Error("{} has a set of {} heights for {} LODs", name(), set.size(), count);
  return {set.data(), count};
}

void LODSetting::Declare(Class<LODSetting>& c) {
  c.Name("LODSetting").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&LODSetting::refresh>("refresh", kAuthored);
  c.Field<&LODSetting::level0>("level0", kAuthored);
  c.Field<&LODSetting::level1>("level1", kAuthored);
  c.Field<&LODSetting::level2>("level2", kAuthored);
  c.Field<&LODSetting::curLevel>("curLevel", kAuthored);
  c.Field<&LODSetting::record>("record", kAuthored);
  c.Method<&LODSetting::CheckInitParam>("CheckInitParam", kHidden);
  c.Method<&LODSetting::SetLODLevel>("SetLODLevel", kHidden);
  c.Method<&LODSetting::RecordInfo>("RecordInfo", kHidden);
  c.Method<&LODSetting::EditorUpdate>("EditorUpdate", kHidden);
}

}  // namespace Tessark

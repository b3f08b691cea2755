#pragma once

#include <vector>

#include "core/engine.h"
#include "platform/render/renderers/lod_group.h"

namespace Tessark {

/// Keeps three sets of switch heights, one per quality level, for the LOD group beside it.
class LODSetting : public ScriptComponent {
 public:
  /// Switches for an authoring tool; applying a level clears the first, recording the second.
  bool refresh = false;
  bool record = false;
  /// One height per LOD. A set that is empty or all zero takes the group's own heights.
  std::vector<float> level0;
  std::vector<float> level1;
  std::vector<float> level2;
  int curLevel = 0;
  int lastLevel = 0;

  /// Prepares the sets, unless that has happened.
  void CheckInitParam();

  /// Applies the set of level 1 or 2, or else that of level 0. It is first corrected so that its
  /// heights fall strictly.
  void SetLODLevel(int level);

  /// Copies the group's heights into the current level's set.
  void RecordInfo();

  void EditorUpdate() const { Log::Info("-----------EditorUpdate----------"); }

  static void Declare(Class<LODSetting>& c);

 private:
  void OnStart() override;

  void InitParam();
  void InitLOD(std::vector<float>& set) const;
  void RefreshCurLevel();

  LodGroup& group() const;
  std::vector<float>& CurrentSet() {
    return curLevel == 2 ? level2 : curLevel == 1 ? level1 : level0;
  }
  /// The part of the set that has a LOD; throws when the set is too short.
  std::span<float> HeightsIn(std::vector<float>& set) const;

  bool init_ = false;
  bool level_requested_ = false;
};

}  // namespace Tessark

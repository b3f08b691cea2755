#pragma once

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Engine {

/// Copies by declaration: the authored fields, with containers and records copied too, assets
/// shared, and references into the original tree turned to the copy.
class TreeCopier {
 public:
  /// `place` sets the root of the copy where it belongs, before any component is created.
  Ref<SceneObject> Copy(SceneObject& original, const std::function<void(Transform&)>& place);

  void CopyFields(HostObject& from, HostObject& to);

 private:
  void CopyStructure(SceneObject& from, SceneObject& to);
  void Pair(HostObject& from, HostObject& to);
  Value CopyValue(const Value& value);

  std::vector<std::pair<HostObject*, HostObject*>> pairs_;
  std::unordered_map<const HostObject*, HostObject*> copies_;
};

}  // namespace Engine

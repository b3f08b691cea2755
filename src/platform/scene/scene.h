#pragma once

#include <cstdint>
#include <vector>

#include "platform/reflect/class.h"
#include "platform/scene/sibling_list.h"
#include "platform/system/world.h"

namespace Engine {

class Object;
class SceneObject;

/// All scene objects, templates included, and their destruction at the end of the frame.
class Scene : public Service {
 public:
  Scene();

  SiblingList& roots() { return roots_; }

  /// A copy of the roots, for a walk that calls back.
  std::vector<Ref<SceneObject>> Roots() const;

  /// Changes whenever an object is activated, deactivated, destroyed, re-parented or reordered.
  uint64_t hierarchy_version() const { return hierarchy_version_; }
  void NoteHierarchyChange() { ++hierarchy_version_; }

  void DestroyLater(Object& object);

  /// At the end of the frame, destroys every root that is not kept alive and releases these held
  /// ones in their place.
  void ReplaceLater(std::vector<Ref<SceneObject>> next_roots);

  /// Does what has been put off to the end of the frame.
  void Flush();

  /// Destroys everything, the roots in their order.
  void Stop() override;

 private:
  void Replace();

  SiblingList roots_;
  uint64_t hierarchy_version_ = 0;
  std::vector<Value> doomed_;
  std::optional<std::vector<Ref<SceneObject>>> next_roots_;
};

}  // namespace Engine

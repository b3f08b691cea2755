/*
 * Collects the objects to batch from the tree at the start, instead of from an authored list.
 */
#include "presentation/detail/static_batching_combine.h"

#include "platform/render/renderers/mesh_filter.h"
#include "platform/render/renderers/static_batching.h"

namespace Tessark {

std::vector<Ref<SceneObject>> StaticBatchingCombine::GetObjs() const {
  std::vector<Ref<SceneObject>> objs;
  object().ForEachInTree(true, [&](SceneObject& each) {
    // The object itself is left out here because it is added once after the walk, whether or not
    // it has a mesh filter.
    if (&each != &object() && each.FindComponent<MeshFilter>()) objs.push_back(&each);
  });
  objs.push_back(&object());
  return objs;
}

void StaticBatchingCombine::OnStart() { CombineStatic(GetObjs(), object()); }

void StaticBatchingCombine::Declare(Class<StaticBatchingCombine>& c) {
  c.Name("StaticBatchingCombine").Base<ScriptComponent>().WithoutClassTable();
}

}  // namespace Tessark

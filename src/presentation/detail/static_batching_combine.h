#pragma once

#include <vector>

#include "core/engine.h"

namespace Tessark {

/// Statically batches its object and every mesh below it when it starts.
class StaticBatchingCombine : public ScriptComponent {
 public:
  /// The descendants with a mesh filter, depth-first, and last the object itself.
  std::vector<Ref<SceneObject>> GetObjs() const;

  static void Declare(Class<StaticBatchingCombine>& c);

 private:
  void OnStart() override;
};

}  // namespace Tessark

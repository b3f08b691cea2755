#pragma once

#include <vector>

#include "core/engine.h"

namespace Tessark {

/// Statically batches the listed objects when it starts, with its own object as the root.
class RuntimeStaticBatch : public ScriptComponent {
 public:
  std::vector<Ref<SceneObject>> objs;

  static void Declare(Class<RuntimeStaticBatch>& c);

 private:
  void OnStart() override;
};

}  // namespace Tessark

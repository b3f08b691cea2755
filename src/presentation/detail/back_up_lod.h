#pragma once

#include <vector>

#include "core/engine.h"
#include "platform/render/renderers/lod_group.h"

namespace Tessark {

/// Keeps a copy of a list of LODs. The copies share their arrays of renderers.
class BackUpLOD : public ScriptComponent {
 public:
  void SetLODS(std::vector<Lod> list) { lods = std::move(list); }
  std::vector<Lod> GetLOD() const { return lods; }

  static void Declare(Class<BackUpLOD>& c);

 private:
  std::vector<Lod> lods;
};

}  // namespace Tessark

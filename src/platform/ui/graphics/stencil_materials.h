#pragma once

#include <map>
#include <memory>

#include "platform/render/materials/material.h"

namespace Engine::UI {

/// How a graphic reads and writes the stencil. Each mask around it owns one bit.
struct Stencil {
  int reference = 0;
  StencilOperation operation = StencilOperation::kKeep;
  Comparison comparison = Comparison::kAlways;
  int color_mask = kAllColorChannels;
  int read_mask = 0;
  int write_mask = 0;

  auto operator<=>(const Stencil&) const = default;
};

/// Copies of materials with stencil settings, shared so that masked graphics still draw together.
/// A copy follows its original, and is freed when nothing holds it.
class StencilMaterials : public Service {
 public:
  Shared<Material> Get(const Shared<Material>& base, const Stencil& stencil);

  /// Lets the copies catch up with their originals.
  void Refresh();

 private:
  std::map<std::pair<Shared<Material>, Stencil>, std::weak_ptr<Material>> copies_;
};

}  // namespace Engine::UI

#pragma once

#include <optional>
#include <vector>

#include "platform/reflect/list.h"
#include "platform/render/renderers/renderer.h"

namespace Engine {

/// One level of detail.
struct Lod {
  /// The fraction of the screen's height below which the next, coarser level takes over.
  float transition_height = 0;
  /// Kept for authored data; levels switch without a fade.
  float fade_width = 0;
  /// The renderers that the level shows, and the group hides at other levels.
  Array<Ref<Renderer>> renderers;

  static void Declare(Class<Lod>& c);
};

/// Lets each camera draw one of several sets of renderers, by how large the object appears.
class LodGroup : public SwitchableComponent {
 public:
  /// The object's extent in its own units.
  float size = 1;

  /// From the finest level to the coarsest; below the last one nothing is drawn.
  const std::vector<Lod>& lods() const { return lods_; }
  void set_lods(std::vector<Lod> lods);
  /// How many levels of detail it has.
  int lod_count() const { return static_cast<int>(lods_.size()); }

  /// Draws this level at any size; a negative one leaves the choice to the size again.
  void ForceLevel(int level) { forced_level_ = level; }

  /// `lod_count` or more when nothing is drawn.
  int LevelFor(const Camera& camera) const;

  /// False for a renderer that belongs only to other levels.
  bool Shows(Renderer& renderer, const Camera& camera) const;

  static void Declare(Class<LodGroup>& c);

 private:
  std::vector<Lod> lods_;
  int forced_level_ = -1;
};

}  // namespace Engine

/*
 * Chooses by apparent size which renderers of a group a camera draws. `set_lods` links each listed
 * renderer to its group; `Renderer` then asks `Shows` for every camera, which compares the
 * renderer's levels with `LevelFor`.
 */
#include "platform/render/renderers/lod_group.h"

#include "platform/scene/transform.h"

namespace Engine {

void Lod::Declare(Class<Lod>& c) {
  c.Name("Engine.Lod");
  c.Constructor<>();
  c.Field<&Lod::transition_height>("transition_height");
  c.Field<&Lod::fade_width>("fade_width");
  c.Field<&Lod::renderers>("renderers");
}

void LodGroup::set_lods(std::vector<Lod> lods) {
  lods_ = std::move(lods);
  for (const Lod& lod : lods_) {
    for (const Ref<Renderer>& renderer : lod.renderers.items()) {
      // A renderer dropped from the lists keeps this link, but `Shows` lets it draw because no
      // level has it.
      if (renderer) renderer->lod_group_ = this;
    }
  }
}

// Takes the first level whose threshold is reached, so thresholds must fall. With 0.5 and 0.1, a
// height of 2 in a view of 10 gives 0.2 and level 1; 0.05 gives 2, which is `lod_count`.
int LodGroup::LevelFor(const Camera& camera) const {
  if (forced_level_ >= 0) return forced_level_;
  const Vector3 scale = glm::abs(transform().world_scale());
  const float height =
      size * std::max({scale.x, scale.y, scale.z}) / camera.ViewHeightAt(transform().position());
  const auto level =
      std::ranges::find_if(lods_, [&](const Lod& lod) { return height >= lod.transition_height; });
  return static_cast<int>(level - lods_.begin());
}

bool LodGroup::Shows(Renderer& renderer, const Camera& camera) const {
  // A stopped group hides nothing, so all its levels draw at once.
  if (!IsRunning()) return true;
  const auto has_it = [wanted = Ref<Renderer>(&renderer)](const Lod& lod) {
    return std::ranges::count(lod.renderers.items(), wanted) > 0;
  };
  const int level = LevelFor(camera);
  return (level < lod_count() && has_it(lods_[level])) || std::ranges::none_of(lods_, has_it);
}

void LodGroup::Declare(Class<LodGroup>& c) {
  c.Name("Engine.LodGroup").Base<SwitchableComponent>();
  c.Field<&LodGroup::size>("size");
  c.Property<&LodGroup::lods, &LodGroup::set_lods>("lods");
  c.Property<&LodGroup::lod_count>("lod_count", kScripted);
  c.Method<&LodGroup::ForceLevel>("ForceLevel");
  c.Method<&LodGroup::LevelFor>("LevelFor");
}

}  // namespace Engine

/*
 * Builds one camera-facing square for each particle of the ParticleSystem on the same object, and
 * nothing if there is none. Size and colour are the system's values times their curves over the
 * particle's life.
 */
#include "platform/render/effects/particle_renderer.h"

#include "platform/render/effects/particle_system.h"
#include "platform/scene/scene_object.h"

namespace Engine {

void ParticleRenderer::Build(const Camera& camera) {
  auto* system = object().FindComponent<ParticleSystem>();
  if (!system) return;
  const Matrix4 to_world = system->world_space ? Matrix4() : transform().local_to_world();
  // `size` is the full width, and only the x scale of the object counts, so the squares stay
  // square.
  const float half_size = system->size * transform().world_scale().x / 2;
  const Vector3 right = camera.transform().right();
  const Vector3 up = camera.transform().up();
  for (const Particle& particle : system->particles()) {
    const float life = particle.age / particle.lifetime;
    float half = half_size;
    Color color = system->color;
    if (system->size_over_life) half *= system->size_over_life->Evaluate(life);
    if (system->color_over_life) color = color * system->color_over_life->Evaluate(life);
    const Vector3 center = MultiplyPoint(to_world, particle.position);
    // The left edge is not joined, which keeps this square apart from the previous one.
    AddEdge(center - right * half, up * half, color, 0, false);
    AddEdge(center + right * half, up * half, color, 1, true);
  }
}

void ParticleRenderer::Declare(Class<ParticleRenderer>& c) {
  c.Name("Engine.ParticleRenderer").Base<EffectRenderer>();
}

}  // namespace Engine

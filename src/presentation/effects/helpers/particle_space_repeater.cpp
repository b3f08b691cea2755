/*
 * Wraps the particles back into the box on each update, once the needs are met.
 */
#include "presentation/effects/helpers/particle_space_repeater.h"

#include "platform/render/effects/particle_system.h"

namespace Tessark {

const char* ParticleSpaceRepeater::UnmetNeed() const {
  if (!object().GetComponent<ParticleSystem>()) return "a particle system";
  // A zero on any axis becomes an infinity here, so one test covers all three.
  return IsFinite(kOne / space_size) ? nullptr : "a space_size without a zero";
}

void ParticleSpaceRepeater::OnUpdate() {
  if (!needs_.AreMet(*this, UnmetNeed())) return;
  const Vector3 corner = transform().position() + space_offset;
  for (Particle& particle : object().GetComponent<ParticleSystem>()->particles()) {
    // With a corner at -5 and a size of 10, a particle at 6 goes to -4, and one at -6 goes to 4,
    // because the fraction of a negative number counts up from the floor.
    particle.position = corner + glm::fract((particle.position - corner) / space_size) * space_size;
  }
}

void ParticleSpaceRepeater::Declare(Class<ParticleSpaceRepeater>& c) {
  c.Name("ParticleSpaceRepeater").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&ParticleSpaceRepeater::space_size>("space_size", kAuthored);
  c.Field<&ParticleSpaceRepeater::space_offset>("space_offset", kAuthored);
}

}  // namespace Tessark

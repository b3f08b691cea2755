/*
 * Simulates particles in steps of scaled frame time. Step first moves and ages the living ones,
 * then RunEmission adds new ones through Emit, so a newcomer is not moved before the next step.
 * Play starts a run by resetting the burst, the clock and the fraction of a particle still owed.
 */
#include "platform/render/effects/particle_system.h"

#include "platform/math/random.h"
#include "platform/scene/phase_roster.h"
#include "platform/scene/transform.h"
#include "platform/system/time.h"

namespace Engine {
namespace {

using Systems = PhaseRoster<ParticleSystem, Phase::kSimulation>;

/// Uniform among the directions at most `degrees` off the z axis.
Vector3 RandomDirection(float degrees) {
  // Equal bands of z cover equal areas of a sphere, so a uniform z spreads directions evenly. 180
  // degrees gives z from -1 to 1, 90 gives 0 to 1, and 0 leaves only the z axis.
  const float z = Random::Range(std::cos(Clamp01(degrees / 180) * kPi), 1);
  const float around = Random::Range(0, 2 * kPi);
  return {Vector2(std::cos(around), std::sin(around)) * std::sqrt(Clamp01(1 - z * z)), z};
}

}  // namespace

void ParticleSystem::Play() {
  if (std::exchange(emitting_, true)) return;
  burst_due_ = true;
  run_time_ = owed_ = 0;
}

void ParticleSystem::Emit(int count) {
  // Can be negative after `max_particles` is lowered; the loop then adds nothing.
  const int room = std::clamp(max_particles, 0, kParticleLimit) - particle_count();
  for (int i = 0; i < std::min(count, room); ++i) {
    // The cube root fills the ball evenly: one eighth of the particles fall within half the
    // radius.
    Particle particle{RandomDirection(180) * (radius * std::cbrt(Random::Range(0, 1))),
                      RandomDirection(spread) * speed, 0, lifetime};
    // Converted once, at birth, so these particles do not follow the object later.
    if (world_space) {
      particle.position = transform().TransformPoint(particle.position);
      particle.velocity = transform().rotation() * particle.velocity;
    }
    particles_.push_back(particle);
  }
}

void ParticleSystem::Step() {
  const float seconds = Time::delta_time() * simulation_speed;
  // Written as a negation so that NaN is turned away along with zero, negative and infinite steps.
  if (!(seconds > 0 && std::isfinite(seconds))) return;
  Move(seconds);
  if (emitting_) RunEmission(seconds);
}

void ParticleSystem::Move(float seconds) {
  // Gravity is given in world axes, so it is turned into the object's axes for particles kept
  // there.
  const Vector3 pull = world_space ? gravity : Inverse(transform().rotation()) * gravity;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += pull * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return !(p.age < p.lifetime); });
}

void ParticleSystem::RunEmission(float seconds) {
  if (std::exchange(burst_due_, false)) Emit(burst);
  const float earned = rate * (loop ? seconds : std::min(seconds, duration - run_time_));
  owed_ += earned > 0 ? std::min<float>(earned, kParticleLimit) : 0;
  Emit(ToInt(owed_));
  // Only the fraction carries over. A rate of 10 and steps of 0.25 s bring 2.5, keep 0.5 and reach
  // 3 at the next step. Particles refused for lack of room are not owed later.
  owed_ -= std::floor(owed_);

  run_time_ += seconds;
  if (run_time_ < duration) return;
  // Keeps the overshoot, so loops do not drift: 5.1 s of a duration of 5 starts the next run at
  // 0.1.
  run_time_ = duration > 0 ? std::fmod(run_time_, duration) : 0;
  // A loop goes on and owes a new burst; otherwise emission ends while the living particles play
  // out.
  emitting_ = burst_due_ = loop;
}

void ParticleSystem::OnEnable() {
  Systems::Add(*this);
  if (auto_play) Play();
}

void ParticleSystem::OnDisable() {
  Systems::Remove(*this);
  Stop();
  Clear();
}

void ParticleSystem::Declare(Class<ParticleSystem>& c) {
  using T = ParticleSystem;
  c.Name("Engine.ParticleSystem").Base<Component>();
  c.Field<&T::auto_play>("auto_play");
  c.Field<&T::duration>("duration");
  c.Field<&T::loop>("loop");
  c.Field<&T::burst>("burst");
  c.Field<&T::rate>("rate");
  c.Field<&T::max_particles>("max_particles");
  c.Field<&T::radius>("radius");
  c.Field<&T::spread>("spread");
  c.Field<&T::speed>("speed");
  c.Field<&T::lifetime>("lifetime");
  c.Field<&T::gravity>("gravity");
  c.Field<&T::world_space>("world_space");
  c.Field<&T::size>("size");
  c.Field<&T::color>("color");
  c.Field<&T::size_over_life>("size_over_life");
  c.Field<&T::color_over_life>("color_over_life");
  c.Field<&T::simulation_speed>("simulation_speed");
  c.Property<&T::is_emitting>("is_emitting");
  c.Property<&T::particle_count>("particle_count");
  c.Method<&T::Play>("Play");
  c.Method<&T::Stop>("Stop");
  c.Method<&T::Clear>("Clear");
  c.Method<&T::Emit>("Emit");
}

}  // namespace Engine

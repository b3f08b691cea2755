#pragma once

#include <span>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/scene/component.h"

namespace Engine {

/// In the world or in the emitter's space, as its system's `world_space` says.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0;
  float lifetime = 0;
};

/// Emits and moves particles; a `ParticleRenderer` beside it shows them. Deactivating its object
/// removes them.
class ParticleSystem : public Component {
 public:
  /// No `max_particles` goes beyond this.
  static constexpr int kParticleLimit = 100'000;

  /// Plays whenever its object is activated.
  bool auto_play = true;
  /// One run emits `burst` particles at its start, and `rate` a second for `duration` seconds.
  float duration = 1;
  /// Whether a run starts over when it ends.
  bool loop = true;
  /// How many particles a run emits at once as it starts.
  int burst = 0;
  /// How many particles a run emits each second.
  float rate = 10;
  /// The most that live at once; emission stops short of it.
  int max_particles = 1000;

  /// Particles start within `radius` of the object, and fly at most `spread` degrees off its z
  /// axis.
  float radius = 0;
  /// The largest angle, in degrees, between a particle's flight and the object's z axis.
  float spread = 25;
  /// How fast a particle starts, in world units a second.
  float speed = 1;
  /// How long a new particle lives, in seconds.
  float lifetime = 1;
  /// Along the world's axes.
  Vector3 gravity;
  /// Otherwise the particles move with the object.
  bool world_space = false;

  /// A particle's size at its birth, in world units.
  float size = 1;
  /// A particle's colour at its birth.
  Color color = kWhite;
  /// Optional factors on the two, from 0 at a particle's birth to 1 at its end.
  Shared<Curve> size_over_life;
  /// The colour's factor over a particle's life; none leaves the colour as it was born.
  Shared<Gradient> color_over_life;

  /// A factor on the frame time.
  float simulation_speed = 1;

  /// Starts a run, unless one is going on.
  void Play();
  /// Ends the emission; the particles live on.
  void Stop() { emitting_ = false; }
  /// Removes every particle at once.
  void Clear() { particles_.clear(); }
  /// Emits `count` particles at once, as far as `max_particles` leaves room.
  void Emit(int count);

  /// Whether a run is emitting now.
  bool is_emitting() const { return emitting_; }
  /// How many particles live now.
  int particle_count() const { return static_cast<int>(particles_.size()); }

  /// The live particles, the oldest first. They may be changed in place.
  std::span<Particle> particles() { return particles_; }

  /// The frame's work.
  void Step();

  static void Declare(Class<ParticleSystem>& c);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Move(float seconds);
  void RunEmission(float seconds);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burst_due_ = false;
  float run_time_ = 0;
  /// The part of a particle that the rate has earned so far.
  float owed_ = 0;
};

}  // namespace Engine

#pragma once
// A particle effect on an object: play, stop, pause, is-playing and duration,
// with a simple CPU simulation (position, velocity, age, size, colour per
// particle) that a renderer reads. Game rules only ever ask whether an effect
// is playing, so the simulation uses its own seeded generator and never
// disturbs the game's random numbers.

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Random.h"

namespace zk {

struct Particle {
  Vector3 position;  // in the system's local space, or world space (see simulationSpace)
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSimulationSpace { Local, World };

class ParticleSystem : public Behaviour {
 public:
  const char* TypeName() const override { return "ParticleSystem"; }

  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 10;
  };

  // --- settings (scene content) ---
  /// Length of one emission cycle in seconds.
  float duration = 5.f;
  bool looping = true;
  /// Plays whenever the object becomes active.
  bool playOnAwake = true;
  float startDelay = 0.f;
  float startLifetime = 5.f;
  float startSpeed = 5.f;
  float startSize = 1.f;
  Color startColor = Color::White();
  /// Multiple of the world's gravity (0, -9.81, 0) acting on the particles.
  float gravityModifier = 0.f;
  int maxParticles = 1000;
  /// Particles per second while emitting.
  float rateOverTime = 10.f;
  std::vector<Burst> bursts;
  /// Half-angle, in degrees, of the cone around the local forward axis particles leave in.
  float coneAngle = 25.f;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  /// Runs on real time, so it keeps moving while the game is paused.
  bool useUnscaledTime = false;
  /// Seed of the effect's own generator, applied at every start; 0 seeds once from the
  /// order in which effects first play.
  uint32_t seed = 0;

  /// Off: no effect emits particles (those alive live on), while playing, stopping and
  /// the emission clock go on as before, so nothing that asks IsPlaying sees a difference.
  /// The game's lowest level of effects turns it off.
  static inline bool emitParticles = true;

  // --- control ---
  /// Starts (or resumes after Pause) the effect and, if asked, every effect below it.
  /// An effect that is already playing carries on.
  void Play(bool withChildren = true);
  /// Ends emission; StopEmitting lets living particles finish, the other removes them.
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  /// Freezes the effect and its particles until Play.
  void Pause(bool withChildren = true);
  /// Removes every particle now.
  void Clear(bool withChildren = true);
  /// Emits count particles at once (also while stopped).
  void Emit(int count);

  /// From Play until Stop, or, without looping, until the cycle has ended and its last
  /// particle has died.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  bool IsEmitting() const { return state_ == State::Playing && emitting_; }
  /// Playing or with particles left, here or (if asked) in any effect below.
  bool IsAlive(bool withChildren = true) const;
  /// Seconds into the current cycle (start delay included).
  float Time() const { return time_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }

 protected:
  void OnEnable() override;
  /// Deactivating the object stops the effect and clears its particles.
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  std::vector<ParticleSystem*> Tree(bool withChildren) const;
  void Advance(float dt);
  void EmitOne();

  State state_ = State::Stopped;
  bool emitting_ = false;
  float time_ = 0;
  float emissionDebt_ = 0;
  size_t nextBurst_ = 0;
  bool seeded_ = false;
  RandomGenerator random_;
  std::vector<Particle> particles_;
};

}  // namespace zk

/*
 * Simulates particles on the CPU, driven by Update. Play, Pause and Stop set the state and clocks
 * of this system or of the tree below it; Advance then moves the living particles, emits new ones
 * from rate and bursts, and ends a non-looping effect once its last particle is gone. Stopping
 * doesn't halt the simulation: Update goes on for a stopped system so that leftover particles can
 * age out, and only a pause freezes them.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk {

namespace {
constexpr float kGravity = -9.81f;
uint32_t NextAutomaticSeed() {
  static uint32_t counter = 0;
  return 0x2545f491u + ++counter * 0x9e3779b9u;
}
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Tree(bool withChildren) const {
  if (!withChildren) return {const_cast<ParticleSystem*>(this)};
  std::vector<ParticleSystem*> all = gameObject().GetComponentsInChildren<ParticleSystem>(true);
  if (std::find(all.begin(), all.end(), this) == all.end())
    all.insert(all.begin(), const_cast<ParticleSystem*>(this));
  return all;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Tree(withChildren)) {
    if (p->state_ == State::Playing) continue;
    // Only a start from Stopped resets the clocks; a paused effect resumes where it was.
    if (p->state_ == State::Stopped) {
      // A fixed seed replays the same effect on every start.
      if (p->seed) {
        p->random_.Seed(p->seed);
        p->seeded_ = true;
      } else if (!p->seeded_) {
        p->random_.Seed(NextAutomaticSeed());
        p->seeded_ = true;
      }
      p->time_ = 0;
      p->emissionDebt_ = 0;
      p->nextBurst_ = 0;
      p->emitting_ = true;
    }
    p->state_ = State::Playing;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* p : Tree(withChildren)) {
    p->state_ = State::Stopped;
    p->emitting_ = false;
    p->time_ = 0;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) p->particles_.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* p : Tree(withChildren))
    if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Tree(withChildren)) p->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // May run before the first Play; marking the generator as seeded lets a later Play with seed 0
  // carry on the same sequence.
  if (!seeded_) {
    random_.Seed(seed ? seed : NextAutomaticSeed());
    seeded_ = true;
  }
  for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  for (const ParticleSystem* p : Tree(withChildren))
    if (p->state_ != State::Stopped || !p->particles_.empty()) return true;
  return false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
  if (state_ == State::Paused) return;
  const float dt = useUnscaledTime ? zk::Time::UnscaledDeltaTime() : zk::Time::DeltaTime();
  if (dt > 0) Advance(dt);
}

void ParticleSystem::Advance(float dt) {
  // Age and move what exists first, so particles born this frame start where they are emitted.
  const float fall = kGravity * gravityModifier * dt;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y += fall;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (state_ == State::Playing && emitting_) {
    // Needs a floor above zero: with a cycle of length 0 the loop below would never use up the
    // frame.
    const float cycle = std::max(duration, 1e-3f);
    float remaining = dt;
    // Walk the frame in pieces that end at cycle boundaries, so bursts and rate stay exact.
    while (remaining > 0 && emitting_) {
      const float cycleEnd = startDelay + cycle;
      const float piece = std::min(remaining, cycleEnd - time_);
      const float from = time_;
      time_ += piece;
      remaining -= piece;
      if (time_ > startDelay) {
        // Carries fractions over: at 10 per second and 0.25 s a frame, the debt of 2.5 emits 2 and
        // keeps 0.5, so the next frame emits 3.
        emissionDebt_ += rateOverTime * (time_ - std::max(from, startDelay));
        const int whole = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(whole);
        for (int i = 0; i < whole; ++i) EmitOne();
      }
      // The index only moves forward within a cycle, so bursts must be sorted by time; an early
      // one listed after a later one waits for it.
      while (nextBurst_ < bursts.size() && startDelay + bursts[nextBurst_].time <= time_) {
        for (int i = 0; i < bursts[nextBurst_].count; ++i) EmitOne();
        ++nextBurst_;
      }
      if (time_ >= cycleEnd) {
        if (looping) {
          // Goes back to the end of the delay, not to 0, so the delay is waited out only once per
          // start.
          time_ = startDelay;
          nextBurst_ = 0;
        } else {
          emitting_ = false;
        }
      }
    }
  }
  if (state_ == State::Playing && !emitting_ && particles_.empty()) {
    state_ = State::Stopped;
    time_ = 0;
  }
}

void ParticleSystem::EmitOne() {
  // Particles over the limit are dropped and not made up for later, as the debt is already paid.
  if (!emitParticles || static_cast<int>(particles_.size()) >= maxParticles) return;
  // A direction inside the cone around +Z.
  const float maxAngle = std::clamp(coneAngle, 0.f, 180.f) * Mathf::Deg2Rad;
  const float cosMax = std::cos(maxAngle);
  // Drawing z evenly between the cone's cosine and 1 spreads directions evenly over that cap of
  // the sphere; drawing the angle evenly would crowd them at the axis. A cone of 0 gives z = 1 and
  // ring = 0, straight ahead.
  const float z = random_.Range(cosMax, 1.f);
  const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
  const float around = random_.Range(0.f, 2.f * Mathf::PI);
  Vector3 direction(ring * std::cos(around), ring * std::sin(around), z);
  Particle p;
  p.lifetime = std::max(startLifetime, 1e-3f);
  p.size = startSize;
  p.color = startColor;
  if (simulationSpace == ParticleSimulationSpace::World) {
    // World particles take the emitter's position and orientation at birth and don't follow it
    // afterwards.
    p.position = transform().Position();
    p.velocity = transform().TransformDirection(direction) * startSpeed;
  } else {
    p.velocity = direction * startSpeed;
  }
  particles_.push_back(p);
}

}  // namespace zk

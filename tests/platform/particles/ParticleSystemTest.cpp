/*
 * Steps particle systems with a fixed frame time and checks when they play, how many particles
 * live and where those go. Most scenes come from OneShot, whose single burst makes the counts
 * exact, and then change a few settings before Play. The tests keep two states apart: IsPlaying,
 * which Stop ends at once, and IsAlive, which lasts while particles remain or, by default, while a
 * child system is alive.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace zk::test {
namespace {

void Advance(Engine& engine, double seconds, float frame = 0.05f) {
  // 0.05f is slightly more than 0.05, so 0.95 / 0.05f falls just short of 19. Rounding gives 19
  // frames where truncation would give 18.
  const int frames = static_cast<int>(std::lround(seconds / frame));
  for (int i = 0; i < frames; ++i) engine.Step(frame);
}

// A one-shot effect: one burst of ten at the start of a one-second cycle.
ParticleSystem* OneShot(Engine& engine, float lifetime, Transform* parent = nullptr) {
  Engine::BuildScope scope(engine);  // set up before it wakes
  auto* ps = engine.CreateObject("Effect", parent)->AddComponent<ParticleSystem>();
  // Without this the system would start by itself and the tests could not choose the moment of
  // Play.
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 1.f;
  ps->rateOverTime = 0;
  ps->bursts = {{0.f, 10}};
  ps->startLifetime = lifetime;
  return ps;
}

TEST(ParticleSystem, AOneShotPlaysForItsDurationOrUntilItsLastParticleDies) {
  // The later of the two ends counts. A lifetime of 0.5 s is outlasted by the 1 s cycle, so play
  // ends at about 1 s; a lifetime of 2 s outlasts the cycle, so it ends at about 2 s. The samples
  // lie one frame before and two frames after.
  struct Case {
    float lifetime;
    double playingAt, stoppedAt;
  } cases[] = {{0.5f, 0.95, 1.1}, {2.f, 1.95, 2.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lifetime);
    Engine engine;
    ParticleSystem* ps = OneShot(engine, c.lifetime);
    engine.Step(0.05f);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    engine.Step(0.05f);
    EXPECT_EQ(ps->ParticleCount(), 10);
    // One frame of 0.05 s has already run since Play.
    Advance(engine, c.playingAt - 0.05);
    EXPECT_TRUE(ps->IsPlaying());
    Advance(engine, c.stoppedAt - c.playingAt);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(ps->ParticleCount(), 0);
  }
}

TEST(ParticleSystem, LoopingEmitsAtItsRateUntilStopped) {
  Engine engine;
  auto* ps = engine.CreateObject("Sparks")->AddComponent<ParticleSystem>();
  ps->duration = 0.7f;  // cycles that do not line up with frames
  ps->rateOverTime = 20.f;
  ps->startLifetime = 1.f;
  ps->maxParticles = 1000;
  engine.Step(0.05f);  // playOnAwake
  EXPECT_TRUE(ps->IsPlaying());
  Advance(engine, 5.0);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_NEAR(ps->ParticleCount(), 20, 1);  // rate x lifetime
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsAlive());  // the emitted ones live on
  // One frame more than the 1 s lifetime, enough for the youngest particle to die.
  Advance(engine, 1.05);
  EXPECT_FALSE(ps->IsAlive());

  ps->Play();
  Advance(engine, 0.5);
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, CapBurstsDelayAndPlayWhilePlaying) {
  Engine engine;
  ParticleSystem* ps = OneShot(engine, 5.f);
  // With the 0.25 s delay the bursts fall at 0.25 s and 0.75 s after Play. The second asks for 30
  // more, but the cap of 40 leaves room for 10.
  ps->bursts = {{0.f, 30}, {0.5f, 30}};
  ps->maxParticles = 40;
  ps->startDelay = 0.25f;
  ps->Play();
  Advance(engine, 0.2);
  EXPECT_EQ(ps->ParticleCount(), 0);  // still in the delay
  Advance(engine, 0.1);
  EXPECT_EQ(ps->ParticleCount(), 30);
  ps->Play();  // carries on, no restart
  // This ends 0.8 s after the first Play. Had the second Play restarted the system at 0.3 s, it
  // would be only 0.25 s into its cycle here, and the second burst would not have come.
  Advance(engine, 0.5);
  EXPECT_EQ(ps->ParticleCount(), 40);
}

TEST(ParticleSystem, ChildrenFollowPlayAndStopWhenAsked) {
  Engine engine;
  ParticleSystem* root = OneShot(engine, 1.f);
  ParticleSystem* child = OneShot(engine, 1.f, &root->transform());
  ParticleSystem* grandchild = OneShot(engine, 1.f, &child->transform());
  root->Play(false);
  EXPECT_TRUE(root->IsPlaying());
  EXPECT_FALSE(child->IsPlaying());
  // The root is already playing, yet the call must still reach the child and, through it, the
  // grandchild.
  root->Play();
  EXPECT_TRUE(child->IsPlaying());
  EXPECT_TRUE(grandchild->IsPlaying());
  engine.Step(0.05f);
  root->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(root->IsAlive());  // the children still play
  EXPECT_FALSE(root->IsAlive(false));
  root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(root->IsAlive());
  EXPECT_EQ(grandchild->ParticleCount(), 0);
}

TEST(ParticleSystem, PauseTimeScaleAndDeactivation) {
  Engine engine;
  ParticleSystem* ps = OneShot(engine, 5.f);
  ps->Play();
  engine.Step(0.05f);
  const float age = ps->Particles()[0].age;
  ps->Pause();
  Advance(engine, 1.0);
  EXPECT_TRUE(ps->IsPaused());
  EXPECT_FLOAT_EQ(ps->Particles()[0].age, age);
  ps->Play();  // resumes where it was
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_NEAR(ps->Time(), 0.05f, 1e-6);

  engine.SetTimeScale(0);
  Advance(engine, 1.0);
  EXPECT_FLOAT_EQ(ps->Particles()[0].age, age);
  // The time scale is still 0, so the particles can age only by the unscaled frame time.
  ps->useUnscaledTime = true;
  Advance(engine, 0.5);
  EXPECT_NEAR(ps->Particles()[0].age, age + 0.5f, 1e-4);
  engine.SetTimeScale(1);

  // Deactivating drops the live particles, and the system starts again on activation because
  // playOnAwake is now set.
  ps->playOnAwake = true;
  ps->gameObject().SetActive(false);
  EXPECT_FALSE(ps->IsAlive());
  ps->gameObject().SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
}

TEST(ParticleSystem, ParticlesMoveAlongTheConeAndFall) {
  Engine engine;
  ParticleSystem* ps = OneShot(engine, 5.f);
  // No spread, so the one particle leaves exactly along the forward axis and its path can be
  // computed.
  ps->coneAngle = 0;
  ps->startSpeed = 2.f;
  ps->gravityModifier = 1.f;
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->transform().SetPosition({1, 2, 3});
  ps->transform().SetEulerAngles({0, 90, 0});  // forward is now +x
  ps->bursts = {{0.f, 1}};
  ps->Play();
  // This step emits the particle; the 100 that follow move it for exactly 1 s. A further 0.01 s of
  // travel would add 0.02 to x, far outside the tolerance.
  engine.Step(0.01f);
  Advance(engine, 1.0, 0.01f);
  const Particle& p = ps->Particles().at(0);
  EXPECT_NEAR(p.position.x, 1 + 2 * 1.0, 1e-3);
  EXPECT_NEAR(p.position.z, 3, 1e-3);
  // The exact fall is 4.905. Integrating in steps of 0.01 s can differ from it by about 0.5 * 9.81
  // * 0.01 = 0.049, hence the tolerance of 0.06.
  EXPECT_NEAR(p.position.y, 2 - 0.5 * 9.81, 0.06);  // stepwise integration
  EXPECT_NEAR(p.velocity.y, -9.81, 1e-3);
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
  Engine engine;
  ParticleSystem* a = OneShot(engine, 5.f);
  ParticleSystem* b = OneShot(engine, 5.f);
  ParticleSystem* c = OneShot(engine, 5.f);
  a->seed = b->seed = 42;
  c->seed = 43;
  for (ParticleSystem* ps : {a, b, c}) ps->Play();
  Advance(engine, 0.3);
  auto velocities = [](const ParticleSystem* ps) {
    std::vector<Vector3> v;
    for (const Particle& p : ps->Particles()) v.push_back(p.velocity);
    return v;
  };
  ASSERT_EQ(a->ParticleCount(), 10);
  EXPECT_EQ(velocities(a), velocities(b));
  EXPECT_NE(velocities(a), velocities(c));
  const auto first = velocities(a);
  // Clearing matters here: particles live for 5 s, so the first ten would otherwise still be in
  // the list that is compared.
  a->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  a->Play();  // a fixed seed replays the same effect
  Advance(engine, 0.3);
  EXPECT_EQ(velocities(a), first);
}

}  // namespace
}  // namespace zk::test

/*
 * Checks on a bare engine, stepped by hand, that PlayParticle(true) plays the left sparks alone,
 * PlayParticle(false) the right ones, and that a repeated call starts a running burst again.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "store/PlaySparksSkis.h"

namespace zk::test {
namespace {

TEST(WallSparks, OnlyTheWallsSideSparksAndARepeatStartsItOver) {
  Engine engine;
  PlaySparksSkis* sparks = nullptr;
  {
    Engine::BuildScope build(engine);  // as a template builds: fields before waking
    GameObject* board = engine.CreateObject("Board");
    sparks = board->AddComponent<PlaySparksSkis>();
    auto side = [&](const char* name) {
      auto* p = engine.CreateObject(name, &board->transform)->AddComponent<ParticleSystem>();
      p->playOnAwake = false;
      p->looping = false;
      p->duration = 0.35f;
      return p;
    };
    sparks->parLeft = side("SparksLeft");
    sparks->parRight = side("SparksRight");
  }
  sparks->PlayParticle(true);
  engine.Step(0.1f);
  EXPECT_TRUE(sparks->parLeft->IsPlaying());
  EXPECT_FALSE(sparks->parRight->IsPlaying());
  engine.Step(0.2f);
  // The burst lasts 0.35 s and is 0.3 s old here. Restarted, it is 0.2 s old at the next check and
  // still playing; without a restart it would have ended at 0.35 s.
  sparks->PlayParticle(true);  // a second wall before the first burst ended
  engine.Step(0.2f);
  EXPECT_TRUE(sparks->parLeft->IsPlaying()) << "restarted, so it runs its full length again";
  sparks->PlayParticle(false);
  engine.Step(0.05f);
  EXPECT_TRUE(sparks->parRight->IsPlaying());
}

}  // namespace
}  // namespace zk::test

// Obstacles on each pass: who decides them, the start-area and flight rules,
// the chance and the alternative, driving towards the runner, horn and lamps,
// hiding far behind.

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "content/track/TrackSounds.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"

namespace zk::test {
namespace {

// Make leaves CallStart to the test, because percentShow, speedMove, audioHorn and the like have
// to be set before the pass begins. Distances are judged by the near end, which is the middle
// minus half the length: z 120 with length 20 gives 110.
class Obstacle : public TrackFixture {
 protected:
  /// An obstacle of the given length whose middle stands at z.
  BarrierController* Make(float z, float length = 20, float x = 0) {
    GameObject* o = GameObject::Create("Train");
    o->transform.SetPosition({x, 0, z});
    auto* b = o->AddComponent<BarrierController>();
    b->lengthBarrier = length;
    // The lamps are not switched off here; the horn test relies on CallStart to do that.
    GameObject* lamps = GameObject::Create("Lamps", &o->transform);
    b->listLights = lamps;
    return b;
  }
  GameObject* Runner(float x, float y = 0) {
    GameObject* r = GameObject::Create("Avatar");
    r->transform.SetPosition({x, y, 0});
    Modules::mainCharacter = r;
    return r;
  }
};

// Near end 70 during play would otherwise be shown, so it is the guide flag alone that hides the
// obstacle and leaves it unstarted.
TEST_F(Obstacle, TheTutorialShowsNoObstacle) {
  Modules::gameGuide = "YES";
  Modules::statusGame = StatusGame::play;
  BarrierController* b = Make(80);
  b->CallStart();
  EXPECT_FALSE(b->gameObject().ActiveSelf());
  EXPECT_FALSE(b->startNow);
}

// The pairs around 30 pin the limit: a near end of exactly 30 is still hidden in the menu, 30.5 is
// shown. Play has no such limit, and even -5 is shown. In over, stop and pause an obstacle stays
// hidden even at 80, and useBonus lifts the rule for bonusEffect.
TEST_F(Obstacle, TheStartAreaIsKeptFreeOutsidePlay) {
  struct Case {
    StatusGame state;
    bool bonus;
    float nearEnd;
    bool shown;
  };
  const Case cases[] = {
      {StatusGame::menu, false, 30.f, false},      {StatusGame::menu, false, 30.5f, true},
      {StatusGame::start, false, 12.f, false},     {StatusGame::flyScene, false, 29.f, false},
      {StatusGame::flyScene, false, 31.f, true},   {StatusGame::bonusEffect, false, 20.f, false},
      {StatusGame::bonusEffect, true, 20.f, true}, {StatusGame::play, false, -5.f, true},
      {StatusGame::over, false, 80.f, false},      {StatusGame::stop, false, 80.f, false},
      {StatusGame::pause, false, 80.f, false},
  };
  for (const Case& c : cases) {
    Modules::statusGame = c.state;
    Modules::useBonus = c.bonus;
    BarrierController* b = Make(c.nearEnd + 10.f, 20.f);  // near end = z - 10
    b->CallStart();
    EXPECT_EQ(b->gameObject().ActiveSelf(), c.shown)
        << ToString(c.state) << " bonus " << c.bonus << " near " << c.nearEnd;
    EXPECT_EQ(b->startNow, c.shown) << ToString(c.state);
  }
}

// Length decides: 3.0 is dropped and 3.5 is kept. Each round sets just one of the two flags, so
// either kind of flight must be enough by itself.
TEST_F(Obstacle, ShortObstaclesAreNotPlacedWhileTheRunnerFlies) {
  Modules::statusGame = StatusGame::play;
  for (bool rocket : {true, false}) {
    Modules::useRocket = rocket;
    Modules::useCable = !rocket;
    BarrierController* shortOne = Make(60, 3.0f);
    BarrierController* longOne = Make(60, 3.5f);
    shortOne->CallStart();
    longOne->CallStart();
    EXPECT_FALSE(shortOne->gameObject().ActiveSelf()) << rocket;
    EXPECT_TRUE(longOne->gameObject().ActiveSelf()) << rocket;
  }
  // With both flags off the same short length is placed, which shows that the flight was the
  // reason. It also leaves the static flags clear.
  Modules::useRocket = Modules::useCable = false;
  BarrierController* shortOne = Make(60, 3.0f);
  shortOne->CallStart();
  EXPECT_TRUE(shortOne->gameObject().ActiveSelf());
}

TEST_F(Obstacle, PercentShowDecidesBetweenTheObstacleAndItsAlternative) {
  Modules::statusGame = StatusGame::play;
  // Only 0 and 100 give a certain outcome, so the counts can be compared exactly with percent over
  // 100 tries. The repeats would expose a roll that is off by one at either end. A value such as
  // 50 would make the test random.
  for (int percent : {0, 100}) {
    int alternatives = 0, obstacles = 0;
    for (int i = 0; i < 100; ++i) {
      BarrierController* b = Make(60);
      b->percentShow = percent;
      GameObject* other = GameObject::Create("Coins");
      // The group and its coins start inactive, so finding them active later can only be the work
      // of CallStart.
      other->SetActive(false);
      for (int c = 0; c < 3; ++c) {
        GameObject* coin = GameObject::Create("Coin", &other->transform);
        coin->SetActive(false);
        coin->AddComponent<ItemInformation>();
      }
      b->objectOther = other;
      b->CallStart();
      obstacles += b->gameObject().ActiveSelf();
      if (other->ActiveSelf()) {
        ++alternatives;
        // A plain group: each child pickup is shown and decides for itself.
        for (Transform* coin : other->transform.Children()) {
          EXPECT_TRUE(coin->gameObject().ActiveSelf());
          EXPECT_TRUE(coin->gameObject().GetComponent<ItemInformation>()->startNow);
        }
      }
      Destroy(&b->gameObject());
      Destroy(other);
    }
    EXPECT_EQ(obstacles, percent) << percent;
    EXPECT_EQ(alternatives, 100 - percent) << percent;
  }
}

// A step moves the train by speedMove times speedGame, whatever the frame time: -2 at speed 1
// takes 110 to 108, and at 1.5 it takes 108 to 105. Driving begins somewhere between near end 110,
// where it stands, and 100, where it moves.
TEST_F(Obstacle, ADrivingTrainMovesOnlyWithinRangeAndHidesFarBehind) {
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1.0f;
  BarrierController* b = Make(120, 20);  // near end 110, out of range
  b->speedMove = -2.0f;
  b->farMoreHide = 5;
  b->CallStart();
  Frames(5, 0.02f);
  EXPECT_FLOAT_EQ(b->transform().Position().z, 120.f);
  b->transform().SetPosition({0, 0, 110});  // near end 100: in range
  Frames(1, 0.02f);
  EXPECT_FLOAT_EQ(b->transform().Position().z, 108.f);
  Modules::speedGame = 1.5f;
  Frames(1, 0.02f);
  EXPECT_FLOAT_EQ(b->transform().Position().z, 105.f);
  // Hidden once the near end is 20 + 10 + 5 behind the runner.
  b->transform().SetPosition({0, 0, -24.f});  // near end -34
  // Stops the drive so that the position set by hand is the one judged. Near end -34 is still
  // shown; exactly -35 is hidden.
  b->speedMove = 0;
  Frames(1, 0.02f);
  EXPECT_TRUE(b->gameObject().ActiveSelf());
  b->transform().SetPosition({0, 0, -25.f});
  Frames(1, 0.02f);
  EXPECT_FALSE(b->gameObject().ActiveSelf());
}

// The near end of 50 is within driving range, so only the game state, and then the reset, can hold
// the train. After ResetBarrier it stays put even in play, as it has not been started again.
TEST_F(Obstacle, StandsStillOutsidePlayAndAfterAReset) {
  Modules::statusGame = StatusGame::play;
  BarrierController* b = Make(60);
  b->speedMove = -1;
  b->CallStart();
  Modules::statusGame = StatusGame::over;
  Frames(3, 0.02f);
  EXPECT_FLOAT_EQ(b->transform().Position().z, 60.f);
  Modules::statusGame = StatusGame::play;
  b->ResetBarrier();
  Frames(3, 0.02f);
  EXPECT_FLOAT_EQ(b->transform().Position().z, 60.f);
}

TEST_F(Obstacle, TheHornSoundsOnlyInTheRunnersLane) {
  Modules::statusGame = StatusGame::play;
  auto* player = GameObject::Create("Sound")->AddComponent<AudioSource>();
  Modules::audioSource = {player};
  const AudioClipRef horn = TrackSounds::Horn("Horn");
  ASSERT_TRUE(horn);
  struct Case {
    float runnerX, runnerY;
    bool lamps;
  };
  // The lane test is on the distance sideways: 2.5 still counts as the same lane, 5 does not. A
  // runner at height 7 or more is out of it too, while 6.9 is not.
  for (const Case& c : {Case{0, 0, true}, Case{2.5f, 0, true}, Case{5, 0, false}, Case{10, 0, false},
                        Case{0, 6.9f, true}, Case{0, 7.f, false}}) {
    GameObject* runner = Runner(c.runnerX, c.runnerY);
    BarrierController* b = Make(71);
    b->audioHorn = horn;
    // Silences the horn of the case before, which would otherwise pass for this one's.
    player->Stop();
    b->CallStart();
    EXPECT_FALSE(b->listLights->ActiveSelf());
    Frames(1, 0.02f);
    EXPECT_FALSE(b->statusPlay);
    // Moves the near end from 61 to 60, where the decision falls. statusPlay turns true even if
    // the horn stays silent, since it marks the decision as taken and not its result.
    b->transform().SetPosition({0, 0, 70});
    Frames(1, 0.02f);
    EXPECT_TRUE(b->statusPlay);
    EXPECT_EQ(b->listLights->ActiveSelf(), c.lamps) << c.runnerX << "," << c.runnerY;
    EXPECT_EQ(player->IsPlaying() && player->Clip() == horn, c.lamps) << c.runnerX << "," << c.runnerY;
    Destroy(&b->gameObject());
    Destroy(runner);
  }
  // The list is static, so the player of this test must not stay in it for the next one.
  Modules::audioSource.clear();
}

// The near end of 50 is already inside the horn's range, so the first frame decides. A fresh roll
// in every frame would make the chance meaningless: raising percentPlay to 100 for 20 more frames
// must change nothing until CallStart opens a new pass.
TEST_F(Obstacle, TheHornDecisionIsTakenOncePerPass) {
  Modules::statusGame = StatusGame::play;
  Runner(0);
  BarrierController* b = Make(60);
  b->percentPlay = 0;
  b->CallStart();
  Frames(1, 0.02f);
  EXPECT_TRUE(b->statusPlay);
  EXPECT_FALSE(b->listLights->ActiveSelf());
  b->percentPlay = 100;
  Frames(20, 0.02f);
  EXPECT_FALSE(b->listLights->ActiveSelf());  // stays silent for the rest of the pass
  b->CallStart();                             // the next pass decides anew
  Frames(1, 0.02f);
  EXPECT_TRUE(b->listLights->ActiveSelf());
}

}  // namespace
}  // namespace zk::test

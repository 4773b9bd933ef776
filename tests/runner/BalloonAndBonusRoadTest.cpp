// The balloon and the bonus road in the whole game on the shipped track: a pickup
// put under the runner of a run in play, and what follows until the runner runs
// on a normal scene again.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/physics/BoxCollider.h"
#include "runner/CameraController.h"
#include "runner/HeroController.h"
#include "support/FreshGameState.h"
#include "support/TrackRun.h"
#include "track/ItemInformation.h"
#include "track/PickupTally.h"
#include "track/TerrainController.h"

namespace zk::test {
namespace {

// Plays pickup sequences through the running game: each test lays a pickup trigger around the
// runner, then steps frames until a flag or status shows that the next stage has begun, and checks
// the state at that moment. The stages are read from the hero, the track and the shared Modules
// state, which outlives a single test and is therefore restored on both sides of each one. SetUp
// has to start the run before the hero and track pointers can be fetched. The parameterised tests
// at the end reuse this fixture to leave the bonus road in three different ways.
class BonusScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    RestoreGameState();
    PickupTally::Reset();
    TrackRun::Options options;
    options.playRunner = true;
    run_ = std::make_unique<TrackRun>(engine, options);
    std::string error;
    // A fatal failure here makes the framework skip the test body, so the tests may use track and
    // hero without checking them again.
    ASSERT_TRUE(run_->Start(error)) << error;
    track = run_->Track();
    hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
  }
  void TearDown() override {
    // The run is torn down before the restore, so nothing its teardown does to the shared state
    // can reach the next test.
    run_.reset();
    RestoreGameState();
  }

  /// A pickup's trigger around the runner, as the track lays one in its path.
  GameObject* PickupAtRunner(TypeItems kind) {
    GameObject* o = engine.CreateObject(ToString(kind));
    o->transform.SetPosition(Pos() + Vector3{0, 1, 0});
    engine.CreateObject("Mesh", &o->transform);
    o->AddComponent<ItemInformation>()->typeItem = kind;
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({2.4f, 3.f, 2.4f});
    box->SetIsTrigger(true);
    return o;
  }
  /// Frames until done holds (true) or the game seconds run out (false).
  template <class F>
  bool Until(F done, float seconds) {
    // A frame counts as 1/60 s, so a limit of 1 allows 60 frames. The condition is tested before
    // each frame, and the loop stops without running another one, so the checks after a wait see
    // the very frame in which the condition came true.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      run_->Frame();
    }
    // One more test after the last frame, for a condition which that frame made true.
    return done();
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) run_->Frame();
  }
  Vector3 Pos() const { return hero->transform().Position(); }
  bool Normal(int scene) const {
    const auto& n = track->listIndexScenesNormal;
    return std::find(n.begin(), n.end(), scene) != n.end();
  }
  bool Bonus(int scene) const {
    const auto& b = track->listIndexScenesBonus;
    return std::find(b.begin(), b.end(), scene) != b.end();
  }
  // An unset panel counts as not shown, so waiting for the curtain to open proves something only
  // after an earlier check has seen it shown.
  bool CurtainShown() const {
    return Modules::panelBGEffectBonus && Modules::panelBGEffectBonus->ActiveInHierarchy();
  }
  std::string Problems() const {
    std::string out;
    for (const std::string& p : run_->Problems()) out += p + "\n";
    return out;
  }

  // Declared before run_, which is built on it: members are destroyed in reverse order, so the
  // engine outlives the run.
  Engine engine;
  std::unique_ptr<TrackRun> run_;
  TerrainController* track = nullptr;
  // Not owned: once a test destroys the runner's object, this pointer must not be used again.
  HeroController* hero = nullptr;
};

TEST_F(BonusScenes, ABalloonCarriesTheRunnerUpIntoAnotherSceneAndLandsItPlaying) {
  const int before = track->indexScenesNow;
  CameraController* cam = SceneOps::MainCameraRig();
  ASSERT_NE(cam, nullptr);
  // Copied before the pickup is laid, because the climb changes deltaPoint and both the raise of 3
  // and its undoing are measured against the resting value.
  const Vector3 restOffset = cam->originDeltaPoint;
  PickupAtRunner(TypeItems::balloon);
  ASSERT_TRUE(Until([&] { return Modules::statusGame == StatusGame::flyScene; }, 1));
  EXPECT_EQ(PickupTally::PowerUps(TypeItems::balloon), 1);
  ASSERT_TRUE(hero->myHotAirBalloon) << "the runner carries a copy of the balloon";
  EXPECT_EQ(hero->myHotAirBalloon->transform.Parent(), &hero->transform());
  EXPECT_NEAR(cam->deltaPoint.y, restOffset.y + 3, 1e-4f) << "the camera is raised for the climb";

  ASSERT_TRUE(Until([&] { return hero->mesFlyBalloon; }, 5)) << "lifts off once the balloonUp clip ends";
  EXPECT_EQ(track->indexScenesNow, before) << "no scene change before the top";
  // Climbing at numSpeedAct * speedBalloonFly per second, straight up in its lane.
  const float y0 = Pos().y;
  Seconds(1);
  EXPECT_NEAR(Pos().y - y0, hero->numSpeedAct * hero->speedBalloonFly, 0.2f);
  EXPECT_FLOAT_EQ(Pos().z, 0);

  ASSERT_TRUE(Until([&] { return hero->checkFalling; }, 60)) << "the fall starts at the top";
  // Read in the frame in which the fall begins, before further frames lower the runner; hence the
  // tight tolerance.
  EXPECT_NEAR(Pos().y, hero->balloonHeight, 1e-3f);
  EXPECT_NE(track->indexScenesNow, before);
  EXPECT_TRUE(Normal(track->indexScenesNow));
  EXPECT_FALSE(hero->mesFlyBalloon);
  EXPECT_NEAR(cam->deltaPoint.y, restOffset.y, 1e-4f) << "the raise is undone as the fall begins";

  ASSERT_TRUE(Until([&] { return hero->mesAniRunNow == TypeAniRun::balloonDown; }, 20)) << "lands";
  GameObject* balloon = hero->myHotAirBalloon;
  ASSERT_NE(balloon, nullptr);
  EXPECT_NE(balloon->transform.Parent(), &hero->transform()) << "the balloon stays behind with the track";
  ASSERT_TRUE(Until([&] { return Modules::statusGame == StatusGame::play; }, 5));
  EXPECT_NEAR(Pos().y, 0, 0.3f);
  EXPECT_TRUE(hero->CheckAniRunBasic()) << hero->aniHero->PlayingName();
  Seconds(3.2f);
  EXPECT_FALSE(hero->myHotAirBalloon) << "destroyed three seconds after the landing";
  EXPECT_TRUE(run_->Problems().empty()) << Problems();
}

TEST_F(BonusScenes, TheBalloonLeftOnTheGroundGoesEvenWhenTheRunnerGoesFirst) {
  PickupAtRunner(TypeItems::balloon);
  ASSERT_TRUE(Until([&] { return hero->mesAniRunNow == TypeAniRun::balloonDown; }, 60));
  // Held separately because the hero's own field goes with the hero. The Ref turns false once the
  // balloon is destroyed, which is what the last checks rely on.
  const Ref<GameObject> balloon = hero->myHotAirBalloon;
  ASSERT_TRUE(balloon);
  // Back to the menu at once: the runner of the run is destroyed.
  engine.Destroy(&hero->gameObject());
  Modules::mainCharacter.Reset();
  Seconds(2.5f);
  EXPECT_TRUE(balloon) << "it stays for three seconds";
  // 2.5 + 0.7 = 3.2 s since the landing was seen, just past the three seconds; the timer has to
  // run out although the runner is gone.
  Seconds(0.7f);
  EXPECT_FALSE(balloon) << "not left on the segment for its next pass";
}

struct RoadEnd {
  const char* name;
  /// What ends the road: 0 a fall through it, 1 a crash, 2 a reward box.
  int how;
  // The clip expected on the runner when the road ends, and still expected after a second end is
  // requested.
  TypeAniRun clip;
};

// Adds only the parameter interface, since BonusScenes already derives from the framework's Test;
// TestWithParam would bring in that base a second time.
class BonusRoadEnds : public BonusScenes, public ::testing::WithParamInterface<RoadEnd> {};

TEST_P(BonusRoadEnds, TheRoadIsEnteredRunAndLeftForANormalScene) {
  const RoadEnd& end = GetParam();
  const int before = track->indexScenesNow;
  GameObject* pickup = PickupAtRunner(TypeItems::roadBonus);
  ASSERT_TRUE(Until([&] { return Modules::statusGame == StatusGame::bonusEffect; }, 1));
  // The pad stays where the track would have carried it away.
  pickup->SetActive(false);
  EXPECT_TRUE(Modules::useBonus);
  EXPECT_FALSE(Modules::allowUseHoverbike) << "no head start on the road";
  EXPECT_EQ(PickupTally::PowerUps(TypeItems::roadBonus), 1);
  // The apex: the curtain covers the screen, the bonus scene comes in behind it.
  ASSERT_TRUE(Until([&] { return hero->hideMeshBonus; }, 5));
  EXPECT_TRUE(Bonus(track->indexScenesNow));
  EXPECT_EQ(track->scenesShown.back(), track->indexScenesNow);
  CameraController* cam = SceneOps::MainCameraRig();
  ASSERT_NE(cam, nullptr);
  EXPECT_FALSE(cam->allowFollow) << "the camera is parked over the road";
  EXPECT_NEAR(cam->transform().Position().y, 19.5f, 1e-3f);
  ASSERT_TRUE(Until([&] { return Modules::statusGame == StatusGame::play; }, 20)) << "dropped onto the road";
  EXPECT_TRUE(Modules::useBonus);
  EXPECT_EQ(hero->numberLaneNew, 0);
  // Play resumes while the runner is still dropping, so the landing is a separate wait; the road
  // is ended only from a settled run.
  ASSERT_TRUE(Until([&] { return hero->statusHero == StatusHero::run && Pos().y < 0.3f; }, 10))
      << "runs the road";
  EXPECT_TRUE(cam->allowFollow);

  // Taken after the landing, so the differences below cover just the end of the road.
  const int keys = Modules::totalKey, skis = Modules::totalSkis, heads = Modules::totalHeadStart,
            boosters = Modules::totalScoreBooster;
  switch (end.how) {
    // The fall is forced by placing the runner below the road and the crash by calling the handler
    // without an obstacle, while the box goes through a real trigger.
    case 0: hero->transform().SetPosition({Pos().x, -6, 0}); break;
    case 1: hero->ColliderWithBarrier(TypeFalling::front); break;
    default: PickupAtRunner(TypeItems::boxBonus); break;
  }
  ASSERT_TRUE(Until([&] { return hero->overBonusRoad; }, 1));
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  EXPECT_EQ(hero->mesAniRunNow, end.clip);
  EXPECT_TRUE(CurtainShown());
  if (end.how == 2) {
    // Exactly one reward, by its amount.
    const int paid = (Modules::totalKey - keys == 15) + (Modules::totalSkis - skis == 15) +
                     (Modules::totalHeadStart - heads == std::min(10, Modules::maxHeadstart)) +
                     (Modules::totalScoreBooster - boosters == std::min(7, Modules::maxScorebooster));
    // Counts totals that moved at all, which paid alone would miss: skis up 15 and keys up 1 gives
    // paid 1 but changed 2.
    const int changed = (Modules::totalKey != keys) + (Modules::totalSkis != skis) +
                        (Modules::totalHeadStart != heads) + (Modules::totalScoreBooster != boosters);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(changed, 1);
  }
  // A second end while the curtain closes is ignored.
  hero->SetDownBonusRoad(0);
  EXPECT_EQ(hero->mesAniRunNow, end.clip);

  ASSERT_TRUE(Until([&] { return Modules::statusGame == StatusGame::play; }, 5));
  EXPECT_FALSE(Modules::useBonus);
  EXPECT_FALSE(hero->overBonusRoad);
  EXPECT_TRUE(Modules::allowUseHoverbike);
  EXPECT_NEAR(Pos().x, 0, 1e-3f) << "back in the middle lane";
  EXPECT_GT(Pos().y, 15.f) << "dropping from jumpCableHeight";
  EXPECT_TRUE(Normal(track->indexScenesNow));
  // Stricter than the check above: the run must return to the scene it left, not just to some
  // normal one.
  EXPECT_EQ(track->indexScenesNow, before) << "the remembered normal scene";
  ASSERT_TRUE(Until([&] { return hero->statusHero == StatusHero::run && Pos().y < 0.3f; }, 10)) << "lands";
  ASSERT_TRUE(Until([&] { return !CurtainShown(); }, 2)) << "the curtain opens again";
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "an end of the road never ends the run";
  // An ordinary frontal crash sets the over status and opens this box after a delay; a crash on
  // the road must do neither. With no box set there is nothing to check.
  if (Modules::mesSaveMeBox) EXPECT_FALSE(Modules::mesSaveMeBox->ActiveSelf()) << "no continue offer";
  EXPECT_TRUE(run_->Problems().empty()) << Problems();
}

// The generator uses the row's name as the test's suffix, such as /crash, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ByEnd, BonusRoadEnds,
                         ::testing::Values(RoadEnd{"fall", 0, TypeAniRun::fallNormal},
                                           RoadEnd{"crash", 1, TypeAniRun::dieBack},
                                           RoadEnd{"box", 2, TypeAniRun::idleMenu}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::test

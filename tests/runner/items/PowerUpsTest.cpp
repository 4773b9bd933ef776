// Every power-up on a small fixed track: what a pickup starts, how its countdown
// ends it, a second pickup of the same kind, durations by upgrade level, and the
// flights (jetpack over its coin trail, trampoline) down to a safe landing.

#include <string>
#include <vector>

#include "../RunnerFixture.h"
#include "content/characters/ItemModels.h"
#include "content/track/AirPickups.h"
#include "platform/physics/SphereCollider.h"
#include "runner/PanelShowUseItem.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/PickupTally.h"

namespace zk::test {
namespace {

// Modules is static state that outlives a test, so SetUp builds what the power-ups read from it
// and TearDown puts it back. Tests start a power-up either through Take(), which needs a real
// collision, or through hero->RunFunctionItem(), which skips the pickup. They then look at the
// flags, the panels under containMesItems and the models under the hero.
class PowerUps : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    // Tests overwrite these static ranges with short ones. TearDown reads them back by index, so
    // the order here (power, magnet, rocket, xpoint) must match the order there.
    saved_ = {Modules::timeUsePower, Modules::timeUseMagnet, Modules::timeUseRocket, Modules::timeUseXPoint};
    std::vector<std::string> errors;
    const RosterContent roster = RosterLoader::LoadFile(RosterLoader::DefaultPath(), errors);
    using ItemModels::Kind;
    // Only the first entry names std::pair, and the loop's element type is deduced from it. The
    // other braces are converted to that type, so one entry has to keep the full name.
    for (auto [field, kind] : {std::pair{&Modules::itemShoeLeft, Kind::shoeLeft},
                               {&Modules::itemShoeRight, Kind::shoeRight},
                               {&Modules::itemMagnet, Kind::magnet},
                               {&Modules::itemRocket, Kind::rocket},
                               {&Modules::itemCable, Kind::cable}}) {
      GameObject* t = engine.Instantiate(ItemModels::Prefab(kind, roster));
      t->SetActive(false);
      *field = t;
    }
    // Countdown panels: a holder and the two column templates.
    Modules::containMesItems = engine.CreateObject("containMesItems");
    auto panel = MakePrefab("Panel", [] {
      GameObject* p = GameObject::Create("Panel");
      for (const char* child : {"Icon", "RunTime", "Number"}) GameObject::Create(child, &p->transform);
      return p;
    });
    for (Ref<GameObject>* t : {&Modules::panelShowEatItemsLeft, &Modules::panelShowEatItemsRight}) {
      *t = engine.Instantiate(panel);
      (*t)->SetActive(false);
    }
    Modules::listIconItem.assign(6, PictureRef{});
    Modules::totalHeadStart = Modules::totalScoreBooster = 0;
    // The air trail and the effects, as the game builds them; the trail scrolls
    // with the flight's track speed.
    GameObject* pool = engine.CreateObject("PoolOthers");
    trail = pool->AddComponent<HighItemsController>();
    AirPickups::Build(*trail);
    trail->heighItems = 21.2f;
    // 34 is twice the 17 units/s of a Pickup(), in line with the speedAddMoreUse of 2 that the
    // jetpack test expects.
    for (auto* list : {&trail->listCoins, &trail->listItems})
      for (const Ref<GameObject>& piece : *list) piece->AddComponent<Slide>()->speed = 34;
    Modules::poolOthers = pool;
  }
  void TearDown() override {
    Modules::timeUsePower = saved_[0];
    Modules::timeUseMagnet = saved_[1];
    Modules::timeUseRocket = saved_[2];
    Modules::timeUseXPoint = saved_[3];
    // The duration test sets a level back itself, but a failed ASSERT leaves that test early.
    // Resetting the levels here keeps a raised one from lengthening the power-ups of later tests.
    Modules::levelUpgradePower = Modules::levelUpgradeMagnet = Modules::levelUpgradeRocket = 0;
    Modules::useMagnet = Modules::usePower = Modules::useRocket = Modules::useJumper = Modules::useXPoint =
        false;
    Modules::containMesItems = nullptr;
    Modules::poolOthers = nullptr;
    RunnerTest::TearDown();
  }

  /// A pickup trigger at x sliding towards the runner at 17 units/s.
  GameObject* Pickup(TypeItems kind, float x = 0) {
    GameObject* o = engine.CreateObject(ToString(kind));
    // From z = 6 at 17 units/s the centre reaches the runner after about 6 / 17 = 0.35 s, and the
    // sphere's edge sooner. That is well inside the 1 s limit of Take().
    o->transform.SetPosition({x, 1.2f, 6});
    engine.CreateObject("Mesh", &o->transform);
    auto* item = o->AddComponent<ItemInformation>();
    item->typeItem = kind;
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(kind == TypeItems::trampoline ? 1.8f : 0.8f);
    sphere->SetIsTrigger(true);
    o->AddComponent<Slide>()->speed = 17;
    return o;
  }
  /// Runs until the pickup is taken (its flag, or the pickup gone from the track).
  void Take(TypeItems kind, float x = 0) {
    GameObject* p = Pickup(kind, x);
    // The trampoline's pad stays active when used, so its flag has to end the wait. Until's result
    // is dropped here: a pickup that was missed shows only in the caller's next check, so callers
    // assert the flag first.
    Until([&] { return !p->ActiveSelf() || Pos().z > 0.5f || Modules::useJumper; }, 1);
  }
  static std::vector<PanelShowUseItem*> Panels(TypeItems kind) {
    std::vector<PanelShowUseItem*> out;
    // Looks only at direct children of the holder, so the two column templates are not counted.
    // The pointers are good only while their panels live, which is why the tests ask again after
    // time has passed.
    for (Transform* c : Modules::containMesItems->transform.Children())
      if (auto* p = c->gameObject().GetComponent<PanelShowUseItem>(); p && p->codeItemNow == kind)
        out.push_back(p);
    return out;
  }
  int Models(const char* name) const {
    int n = 0;
    // Walks the hero's whole subtree with its own stack and compares names, whether or not an
    // object is active. A count of 0 therefore means the model is gone from the hero, not merely
    // hidden.
    std::vector<Transform*> open{&hero->transform()};
    while (!open.empty()) {
      Transform* t = open.back();
      open.pop_back();
      n += t->gameObject().name == name;
      for (Transform* c : t->Children()) open.push_back(c);
    }
    return n;
  }

  HighItemsController* trail = nullptr;
  std::vector<Pair> saved_;
};

TEST_F(PowerUps, ATimedPowerUpActsWhileItsPanelCountsDownAndEndsWithIt) {
  struct Case {
    TypeItems kind;
    bool* flag;
    std::vector<const char*> models;
    TypeAniRun runMode;
    int multiplier;
  } cases[] = {
      {TypeItems::sneaker, &Modules::usePower, {"ShoeLeft", "ShoeRight"}, TypeAniRun::runNormal, 1},
      {TypeItems::magnet, &Modules::useMagnet, {"Magnet"}, TypeAniRun::runMagnet, 1},
      {TypeItems::xpoint, &Modules::useXPoint, {}, TypeAniRun::runNormal, 2},
  };
  // Equal ends pin the drawn duration, here to exactly 1 s, so the checks below can rely on fixed
  // times.
  Modules::timeUsePower = Modules::timeUseMagnet = Modules::timeUseXPoint = {1, 1};
  SpawnRunning();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.kind));
    // The tallies keep running from case to case, so each case compares against the values it
    // started with.
    const int started = PickupTally::PowerUps(c.kind), taken = PickupTally::Pickups(c.kind);
    Take(c.kind);
    ASSERT_TRUE(*c.flag);
    EXPECT_EQ(PickupTally::PowerUps(c.kind) - started, 1);
    EXPECT_EQ(PickupTally::Pickups(c.kind) - taken, 1);
    for (const char* m : c.models) EXPECT_EQ(Models(m), 1) << m;
    EXPECT_EQ(hero->typeAniRun, c.runMode);
    EXPECT_EQ(Modules::xPointPlayer, c.multiplier);
    ASSERT_EQ(Panels(c.kind).size(), 1u);
    // 50 steps for 1 s makes a physics step 0.02 s. totalTime and runTimeCool both count such
    // steps, not seconds.
    EXPECT_EQ(Panels(c.kind).front()->totalTime, 50) << "1 s of physics steps";
    // 1 s of countdown plus 0.3 s of closing is 1.3 s, which leaves 0.2 s to spare before the
    // panel has to be gone.
    Seconds(1.5f);  // the countdown and the 0.3 s close
    EXPECT_FALSE(*c.flag);
    for (const char* m : c.models) EXPECT_EQ(Models(m), 0) << m;
    EXPECT_TRUE(Panels(c.kind).empty());
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    EXPECT_EQ(Modules::xPointPlayer, 1);
  }
}

TEST_F(PowerUps, ASecondPickupRestartsTheCountdownAndAddsNothingElse) {
  Modules::timeUseMagnet = Modules::timeUseXPoint = {2, 2};
  SpawnRunning();
  for (TypeItems kind : {TypeItems::magnet, TypeItems::xpoint}) hero->RunFunctionItem(kind, 0, false);
  Seconds(1.5f);
  ASSERT_EQ(Panels(TypeItems::magnet).size(), 1u);
  PanelShowUseItem* panel = Panels(TypeItems::magnet).front();
  // runTimeCool counts up towards totalTime. After 1.5 s about 75 of the 100 steps have gone, so a
  // value above 60 shows the countdown well advanced before the second pickup.
  EXPECT_GT(panel->runTimeCool, 60);
  for (TypeItems kind : {TypeItems::magnet, TypeItems::xpoint}) {
    SCOPED_TRACE(ToString(kind));
    Take(kind);
    ASSERT_EQ(Panels(kind).size(), 1u) << "the same panel";
    // A restart puts the count back to the beginning; the allowance of 2 is for steps that run in
    // the same frame as the pickup.
    EXPECT_LE(Panels(kind).front()->runTimeCool, 2);
  }
  EXPECT_EQ(Panels(TypeItems::magnet).front(), panel);
  EXPECT_EQ(Models("Magnet"), 1);
  EXPECT_EQ(Modules::xPointPlayer, 2) << "a second 2x does not double again";
  // The magnet has now been on for more than 1.5 + 1.2 = 2.7 s in all, past its first 2 s. Only a
  // restarted countdown can still hold the flag.
  Seconds(1.2f);
  EXPECT_TRUE(Modules::useMagnet) << "past the first countdown's end";
  EXPECT_TRUE(Modules::useXPoint);
  // At least 1.2 + 1.5 = 2.7 s after the second pickups, beyond the 2 s countdown and the 0.3 s
  // close.
  Seconds(1.5f);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_FALSE(Modules::useXPoint);
  EXPECT_EQ(Modules::xPointPlayer, 1);
}

TEST_F(PowerUps, ADurationIsAWholeNumberOfSecondsGrowingWithTheUpgradeLevel) {
  struct Case {
    TypeItems kind;
    int* level;
    int value;
    // Both ends grow by 3 s a level from 5 to 10 s at level 0: level 2 gives 5 + 6 = 11 to 16,
    // level 10 gives 5 + 30 = 35 to 40.
    int min, max;  // seconds
  } cases[] = {
      {TypeItems::sneaker, &Modules::levelUpgradePower, 0, 5, 10},
      {TypeItems::sneaker, &Modules::levelUpgradePower, 2, 11, 16},
      {TypeItems::magnet, &Modules::levelUpgradeMagnet, 10, 35, 40},
      {TypeItems::jetpack, &Modules::levelUpgradeRocket, 1, 8, 13},
  };
  SpawnRunning();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToString(c.kind) << " level " << c.value);
    *c.level = c.value;
    // The duration is drawn anew at each start, so several draws are checked against the range.
    // Nothing here demands that either end is reached.
    for (int draw = 0; draw < 8; ++draw) {
      Modules::RemoveProgress(c.kind);
      // Outlasts the 0.3 s close. With the old panel still there, the next start would restart it
      // instead of opening a new one.
      Seconds(0.4f);
      ASSERT_TRUE(Panels(c.kind).empty());
      hero->RunFunctionItem(c.kind, 0, false);
      Frames(1);
      ASSERT_EQ(Panels(c.kind).size(), 1u);
      const int steps = Panels(c.kind).front()->totalTime;
      // At 50 steps a second a whole number of seconds is a multiple of 50: 5 to 10 s are 250 to
      // 500 steps.
      EXPECT_EQ(steps % 50, 0) << steps;
      EXPECT_GE(steps / 50, c.min);
      EXPECT_LE(steps / 50, c.max);
    }
    Modules::RemoveProgress(c.kind);
    *c.level = 0;
  }
}

TEST_F(PowerUps, TheJetpackFliesOverItsCoinTrailAndLandsSafelyInItsLane) {
  Modules::timeUseRocket = {3, 3};
  SpawnRunning();
  const int coins = Modules::coinPlayer, tallied = PickupTally::Pickups(TypeItems::coin);
  Take(TypeItems::jetpack, 0.4f);  // snaps to the middle lane
  ASSERT_TRUE(Modules::useRocket);
  EXPECT_EQ(Models("Rocket"), 1);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
  EXPECT_FLOAT_EQ(hero->myCollider->transform.LocalScale().x, 2 * hero->originScaleX);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocket);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  // Still inside the 3 s countdown, so the height is read while the jetpack holds the runner up
  // and before the descent begins.
  Seconds(2.8f);
  EXPECT_NEAR(Pos().y, hero->jumpRocketHeight, 0.05f) << "it holds its height";
  EXPECT_FLOAT_EQ(Pos().z, 0);
  EXPECT_GE(Modules::coinPlayer - coins, 5) << "the trail runs through the flight";
  // Both conditions are needed, since the flag can drop while the runner is still high above the
  // track. The 6 s have to cover the rest of the countdown and the whole descent; a negative
  // result means they ran out.
  float landed = Until([&] { return !Modules::useRocket && OnGround(); }, 6);
  ASSERT_GE(landed, 0) << "lands once the countdown has gone";
  Seconds(0.5f);
  EXPECT_NEAR(Pos().y, 0, 0.1f);
  EXPECT_NEAR(Pos().x, 0, 1e-3f);
  EXPECT_NEAR(Pos().z, 0, 1e-3f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_EQ(Models("Rocket"), 0);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
  EXPECT_FLOAT_EQ(hero->myCollider->transform.LocalScale().x, hero->originScaleX);
  // Two separate counters have to agree: the player's coins and the pickup tally. A coin paid
  // twice but tallied once would show as a difference.
  EXPECT_EQ(Modules::coinPlayer - coins, PickupTally::Pickups(TypeItems::coin) - tallied) << "each coin once";
  for (const Ref<GameObject>& piece : trail->listCoins)
    EXPECT_FALSE(piece->ActiveSelf()) << "the trail is cleared";
  Seconds(1);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PowerUps, TheTrampolineThrowsTheRunnerUpAndItLandsInItsLaneAtZZero) {
  SpawnRunning();
  const int started = PickupTally::PowerUps(TypeItems::trampoline);
  // Pickup() is used instead of Take() to keep the pad's pointer, because the test checks that the
  // pad is still active afterwards.
  GameObject* pad = Pickup(TypeItems::trampoline);
  ASSERT_GE(Until([&] { return Modules::useJumper; }, 1), 0);
  EXPECT_TRUE(pad->ActiveSelf()) << "the pad stays on the track";
  EXPECT_EQ(PickupTally::PowerUps(TypeItems::trampoline) - started, 1);
  EXPECT_FLOAT_EQ(Pos().z, 0) << "put on the pad, then back at z = 0";
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.5f);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runJumper);
  float top = 0;
  // The condition runs on each check of the wait, so it also serves to record the highest point
  // and to hold z at 0 throughout the flight. OnGround() alone would not do as an end, as it could
  // hold before take-off.
  const float landed = Until(
      [&] {
        top = std::max(top, Pos().y);
        EXPECT_NEAR(Pos().z, 0, 1e-3f);
        return !Modules::useJumper && OnGround();
      },
      8);
  ASSERT_GE(landed, 0);
  Seconds(0.5f);  // the body sinks into the ground a little at that speed, then settles
  EXPECT_NEAR(top, hero->jumpJumperHeight, 0.05f);
  EXPECT_NEAR(Pos().y, 0, 0.1f);
  EXPECT_NEAR(Pos().x, 0, 1e-3f);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PowerUps, AFlightSnapsToTheLaneOfItsPickup) {
  struct Case {
    // Lanes lie 5 apart at -5, 0 and 5. The change from the middle lane falls between 1.4 and 1.5,
    // nearer than half a lane, and -7 is held to the outermost lane.
    float x, laneX;
  } cases[] = {{1.5f, 5}, {1.4f, 0}, {-1.5f, -5}, {2.5f, 5}, {-7.f, -5}};
  // Without the air trail: a power-up taken in the air would carry the flight on.
  trail->gameObject().SetActive(false);
  SpawnRunning();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    hero->RunFunctionItem(TypeItems::trampoline, c.x, false);
    EXPECT_FLOAT_EQ(Pos().x, c.laneX);
    // Lane numbers are the lane's x over 5: -5, 0 and 5 become -1, 0 and 1.
    EXPECT_EQ(hero->numberLaneNew, static_cast<int>(c.laneX / 5));
    // Each flight has to land before the next case, because starting one during another ends the
    // first and would mix the two.
    const float t = Until([&] { return !Modules::useJumper && OnGround(); }, 8);
    ASSERT_GE(t, 0) << Pos().x << " " << Pos().y << " " << Pos().z << " jumper " << Modules::useJumper
                    << " done " << hero->doneJumpHero << " start " << hero->mesStartJump << " falling "
                    << hero->checkFalling;
    EXPECT_NEAR(Pos().x, c.laneX, 1e-3f);
  }
}

TEST_F(PowerUps, AFlightStartedDuringAnotherEndsIt) {
  Modules::timeUseRocket = {5, 5};
  SpawnRunning();
  hero->RunFunctionItem(TypeItems::jetpack, 0, false);
  Seconds(0.5f);
  // Starts 0.5 s into a 5 s flight. The flags and the model are checked with no step in between,
  // so the switch has to happen within this call.
  hero->RunFunctionItem(TypeItems::trampoline, 0, false);
  EXPECT_TRUE(Modules::useJumper);
  EXPECT_FALSE(Modules::useRocket);
  EXPECT_EQ(Models("Rocket"), 0);
  Frames(1);
  // The old panel may be gone already or still closing. In the second case its count must have
  // reached the total, so it cannot go on counting for a jetpack that has ended.
  EXPECT_TRUE(Panels(TypeItems::jetpack).empty() || Panels(TypeItems::jetpack).front()->runTimeCool >=
                                                        Panels(TypeItems::jetpack).front()->totalTime);
  ASSERT_GE(Until([&] { return !Modules::useJumper && OnGround(); }, 8), 0);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

}  // namespace
}  // namespace zk::test

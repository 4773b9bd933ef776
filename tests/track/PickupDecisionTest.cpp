// Pickups on each pass: the decision, the tokens, the late reveal of coins and
// hiding once left behind.

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"

namespace zk::test {
namespace {

// Cases here build bare pickups by hand, set the run state in Modules and call CallStart
// themselves, so a decision is checked straight after the call. Frames is used only for what
// happens per frame: the reveal of coins, the spin and the hiding of what is left behind.
class PickupDecision : public TrackFixture {
 protected:
  // The pickup stands on the middle lane at height 1 with one child, Mesh, which is also its
  // meshShow. CallStart is left to the case, so that fields such as percentShow and objectOther
  // can be set before the decision is taken.
  ItemInformation* Make(TypeItems kind, float z, bool high = false) {
    GameObject* o = GameObject::Create(ToString(kind));
    o->transform.SetPosition({0, 1, z});
    auto* item = o->AddComponent<ItemInformation>();
    item->typeItem = kind;
    item->heightItem = high;
    item->meshShow = GameObject::Create("Mesh", &o->transform);
    return item;
  }
  // Looks at the first child's own flag, not at the pickup's: a coin can be active and started
  // while its mesh is still off. The object needs at least one child, which Make provides.
  static bool Revealed(const ItemInformation* i) {
    return i->gameObject().transform.GetChild(0)->gameObject().ActiveSelf();
  }
};

TEST_F(PickupDecision, FollowsTheTutorialStartAreaAndFlightRules) {
  // The fields after the state are, in order, the tutorial, a flight under way, a high pickup, the
  // distance ahead and the expected result.
  struct Case {
    const char* name;
    StatusGame state;
    bool tutorial, rocket, high;
    float z;
    bool shown;
  };
  // The menu rows bracket the start area: a pickup at 30 is still hidden and one at 31 shows,
  // while in play even one at 5 shows. The two jetpack rows differ only in the height of the
  // pickup.
  const Case cases[] = {
      {"tutorial", StatusGame::play, true, false, false, 60, false},
      {"menu, start area", StatusGame::menu, false, false, false, 30, false},
      {"menu, beyond it", StatusGame::menu, false, false, false, 31, true},
      {"play, near", StatusGame::play, false, false, false, 5, true},
      {"over", StatusGame::over, false, false, false, 60, false},
      {"jetpack, ground pickup", StatusGame::play, false, true, false, 60, false},
      {"jetpack, high pickup", StatusGame::play, false, true, true, 60, true},
  };
  for (const Case& c : cases) {
    // All three globals are set for every row, so no row inherits the tutorial or the flight of
    // the one before it.
    Modules::statusGame = c.state;
    Modules::gameGuide = c.tutorial ? "YES" : "NO";
    Modules::useRocket = c.rocket;
    ItemInformation* item = Make(TypeItems::magnet, c.z, c.high);
    item->CallStart();
    EXPECT_EQ(item->gameObject().ActiveSelf(), c.shown) << c.name;
    EXPECT_EQ(item->startNow, c.shown) << c.name;
  }
}

TEST_F(PickupDecision, BalloonAndBonusRoadPickupsShowByTheirChanceElseTheirAlternative) {
  Modules::statusGame = StatusGame::play;
  for (TypeItems kind : {TypeItems::balloon, TypeItems::roadBonus})
    for (int percent : {100, 0}) {
      SCOPED_TRACE(std::string(ToString(kind)) + " at " + std::to_string(percent) + "%");
      ItemInformation* item = Make(kind, 60);
      // Chances of 100 and 0 take the luck out of the draw, so one run of each settles both
      // outcomes.
      item->percentShow = percent;
      ItemInformation* other = Make(TypeItems::key, 60);
      // The alternative starts hidden. If it is active after a lost draw, CallStart must have
      // shown it, and after a won draw it has to stay as it was.
      other->gameObject().SetActive(false);
      item->objectOther = &other->gameObject();
      item->CallStart();
      const bool shown = percent == 100;
      EXPECT_EQ(item->gameObject().ActiveSelf(), shown);
      EXPECT_EQ(item->startNow, shown);
      EXPECT_EQ(other->gameObject().ActiveSelf(), !shown);
    }
}

TEST_F(PickupDecision, MissionAndChallengeTokensNeedAnActiveTask) {
  Modules::statusGame = StatusGame::play;
  auto model = MakePrefab("Model", [] { return GameObject::Create("Model"); });
  TrackHooks::missionModel = [&] { return model; };
  ItemInformation* mission = Make(TypeItems::missions, 60);
  mission->CallStart();
  EXPECT_FALSE(mission->gameObject().ActiveSelf());
  Modules::dataMissionsUse = "3;coins;50";
  // The first decision switched the token off, so it is switched on again before the second one,
  // now with a mission set.
  mission->gameObject().SetActive(true);
  mission->CallStart();
  ASSERT_TRUE(mission->gameObject().ActiveSelf());
  ASSERT_TRUE(mission->meshShow);
  EXPECT_EQ(mission->meshShow->name, "Model");
  // The mission's model takes the place of the Mesh child as meshShow and hangs under the token
  // itself, so it moves along with it.
  EXPECT_EQ(&mission->meshShow->transform.Parent()->gameObject(), &mission->gameObject());

  Modules::dataChallengeUse = "ZORV";
  // The token stands for the first required letter not yet collected: with Z taken out of Z, O, R,
  // V that is O, at index 1 counted from 0.
  Modules::listTextRequire = {"Z", "O", "R", "V"};
  Modules::listTextColect = {"Z"};
  // Only O has a model. Once R is next the hook returns null, and the token hides although
  // valueText already says R.
  TrackHooks::challengeModel = [&](const std::string& letter) { return letter == "O" ? model : nullptr; };
  ItemInformation* letter = Make(TypeItems::challenge, 60);
  letter->CallStart();
  EXPECT_TRUE(letter->gameObject().ActiveSelf());
  EXPECT_EQ(letter->valueText, "O");
  EXPECT_EQ(letter->indexText, 1);
  Modules::listTextColect = {"Z", "O"};  // the next letter has no model: the token is hidden
  letter->CallStart();
  EXPECT_EQ(letter->valueText, "R");
  EXPECT_FALSE(letter->gameObject().ActiveSelf());
}

TEST_F(PickupDecision, CoinsAreRevealedOnlyWithinFiftyAhead) {
  Modules::statusGame = StatusGame::play;
  ItemInformation* coin = Make(TypeItems::coin, 70);
  GameObject* pool = GameObject::Create("PoolOthers");
  auto* effects = pool->AddComponent<HighItemsController>();
  GameObject* sparkle = GameObject::Create("ParCoin", &pool->transform);
  auto* particles = sparkle->AddComponent<ParticleSystem>();
  // The effect is kept from starting by itself and is then stopped and cleared, so that IsPlaying
  // at the end can only be true because of the reveal.
  particles->playOnAwake = false;
  particles->looping = false;
  particles->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  effects->listParCoins.emplace_back(sparkle);
  Modules::poolOthers = pool;
  coin->CallStart();
  EXPECT_TRUE(coin->checkShowItems);
  EXPECT_FALSE(Revealed(coin));
  Frames(2, 0.02f);
  EXPECT_FALSE(Revealed(coin));
  // Exactly 50 already counts as near enough. The frames before, at 70, left the coin active but
  // its mesh off.
  coin->transform().SetPosition({0, 1, 50});
  Frames(1, 0.02f);
  EXPECT_TRUE(Revealed(coin));
  EXPECT_FALSE(coin->checkShowItems);
  EXPECT_TRUE(particles->IsPlaying()) << "the reveal sparkles";
  ASSERT_NE(sparkle->transform.Parent(), nullptr);
  // The sparkle has left PoolOthers for the pickup, which Make named after its kind.
  EXPECT_EQ(sparkle->transform.Parent()->gameObject().name, "coin");
}

TEST_F(PickupDecision, GroundCoinsWaitOutAFlightAndHighCoinsNeedOne) {
  Modules::statusGame = StatusGame::play;
  ItemInformation* ground = Make(TypeItems::coin, 40);
  ItemInformation* high = Make(TypeItems::coin, 40, true);
  ground->CallStart();
  high->CallStart();
  // The flight begins after both coins have started, so it is the check made in each frame that
  // tells them apart. Both stand at 40, within the fifty, so distance holds neither back.
  Modules::useRocket = true;
  Frames(1, 0.02f);
  EXPECT_FALSE(Revealed(ground));  // live already, but not revealed while flying
  EXPECT_TRUE(Revealed(high));
  Modules::useRocket = false;
  Frames(1, 0.02f);
  EXPECT_TRUE(Revealed(ground));
}

TEST_F(PickupDecision, APickupLeftTenBehindIsHidden) {
  Modules::statusGame = StatusGame::play;
  // The limit is included: at -9.9 the key stays, at -10 it goes.
  ItemInformation* key = Make(TypeItems::key, -9.9f);
  key->CallStart();
  Frames(1, 0.02f);
  EXPECT_TRUE(key->gameObject().ActiveSelf());
  key->transform().SetPosition({0, 1, -10});
  Frames(1, 0.02f);
  EXPECT_FALSE(key->gameObject().ActiveSelf());
}

TEST_F(PickupDecision, TheModelSpinsUntilTheItemIsReset) {
  Modules::statusGame = StatusGame::play;
  ItemInformation* key = Make(TypeItems::key, 40);
  key->speedRotate = 50;
  key->CallStart();
  Frames(10, 0.02f);
  // 50 degrees a second over 10 frames of 0.02 s make 10 degrees.
  EXPECT_NEAR(key->meshShow->transform.LocalEulerAngles().y, 10.f, 1e-3f);
  // The reset does two things: it turns the model back and it ends the spin, which the five
  // further frames confirm.
  key->ResetItem();
  EXPECT_EQ(key->meshShow->transform.LocalRotation(), Quaternion::Identity());
  Frames(5, 0.02f);
  EXPECT_EQ(key->meshShow->transform.LocalRotation(), Quaternion::Identity());
}

}  // namespace
}  // namespace zk::test

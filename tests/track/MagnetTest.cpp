// The coin magnet and the lane sweepers: which coins they take, that each coin
// counts once, and pulls cut short by the end of a run or a lost target.

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "core/SceneOps.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "track/ItemInformation.h"
#include "track/MagnetController.h"
#include "track/MoveToMagnet.h"
#include "track/PickupTally.h"
#include "track/TerrainInformation.h"

namespace zk::test {
namespace {

// The Modules members are static and outlive a test, so the constructor sets a known start and the
// destructor drops the two power-up flags again. A test lays coins with Coin, hangs a magnet on an
// object with Puller and lets Steps run the pull.
class Magnet : public TrackFixture {
 protected:
  Magnet() {
    Physics::Install(engine);
    Modules::statusGame = StatusGame::play;
    Modules::useMagnet = Modules::usePower = false;
    Modules::coinPlayer = 0;
    runner = GameObject::Create("Runner");
    Modules::mainCharacter = runner;
    row = GameObject::Create("Row");
  }
  ~Magnet() override { Modules::useMagnet = Modules::usePower = false; }

  /// A live coin of the row, revealed or still waiting to be.
  ItemInformation* Coin(Vector3 at, bool revealed = true) {
    GameObject* o = GameObject::Create("Coin", &row->transform);
    o->transform.SetPosition(at);
    GameObject* mesh = GameObject::Create("Mesh", &o->transform);
    auto* item = o->AddComponent<ItemInformation>();
    item->meshShow = mesh;
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(0.8f);
    sphere->SetIsTrigger(true);
    item->CallStart();
    // Set after CallStart, so that the state the test asks for is the one that stands, whatever
    // the start did to the mesh.
    mesh->SetActive(revealed);
    item->checkShowItems = false;  // keeps the reveal out of these cases
    return item;
  }

  // Returns the magnet so that a test can slow the pull afterwards and look at a coin on its way.
  // The default radius of 14 covers coins at z 4 to 9 in the side lanes, but not one at z 30.
  MagnetController* Puller(TypeMagnet kind, GameObject& on, float radius = 14) {
    auto* m = on.AddComponent<MagnetController>();
    m->typeMagnet = kind;
    m->radiusMagnet = radius;
    m->speedMove = 0.7f;
    m->radiusEnd = 0.6f;
    return m;
  }

  // Frames last 0.02 s here, so 100 steps are 2 s of play.
  void Steps(int n) { Frames(n, 0.02f); }

  GameObject* runner = nullptr;
  GameObject* row = nullptr;
};

TEST_F(Magnet, TheCoinMagnetPullsRevealedCoinsOfEveryLaneAndCountsEachOnce) {
  runner->transform.SetPosition({0, 0, 0});
  GameObject* hand = GameObject::Create("Magnet", &runner->transform);
  hand->transform.SetLocalPosition({0, 1, 0});
  Modules::useMagnet = true;
  Puller(TypeMagnet::magnet, *hand);
  ItemInformation* left = Coin({-5, 1, 6});
  ItemInformation* middle = Coin({0, 1, 9});
  ItemInformation* right = Coin({5, 1, 4});
  // At 3 units from the hand it is nearer than the three coins that are taken; only its mesh,
  // which is off, sets it apart.
  ItemInformation* hidden = Coin({0, 1, 3}, false);
  ItemInformation* far = Coin({0, 1, 30});
  // The tally is not reset by the fixture, so the test compares the difference from this value,
  // not the total.
  const int tallied = PickupTally::Pickups(TypeItems::coin);
  Steps(100);
  EXPECT_EQ(Modules::coinPlayer, 3);
  EXPECT_EQ(PickupTally::Pickups(TypeItems::coin) - tallied, 3);
  for (ItemInformation* c : {left, middle, right}) {
    EXPECT_FALSE(c->gameObject().ActiveSelf()) << "a taken coin is hidden";
    EXPECT_EQ(c->transform().Parent(), &row->transform) << "and back in its segment";
    EXPECT_FALSE(IsPulledByMagnet(*c));
    // A pull switches the collider off. If it stayed off, the runner could not touch the coin
    // after its segment is reused.
    EXPECT_TRUE(c->gameObject().GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(c->startNow);
  }
  EXPECT_TRUE(hidden->gameObject().ActiveSelf()) << "a coin not yet revealed is not pulled";
  EXPECT_EQ(hidden->transform().Position(), (Vector3{0, 1, 3}));
  EXPECT_TRUE(far->gameObject().ActiveSelf()) << "out of reach";
  EXPECT_FALSE(IsPulledByMagnet(*far));
}

TEST_F(Magnet, ACoinOnItsWayIsDetachedAndIgnoresASecondMagnet) {
  GameObject* hand = GameObject::Create("Magnet", &runner->transform);
  GameObject* other = GameObject::Create("Other");
  // This is 12 units from the coin and inside the radius of 14, so distance is not what keeps the
  // second magnet from taking it.
  other->transform.SetPosition({0, 1, 20});
  // Modules::useMagnet is still false here: a magnet of this kind pulls by being there, without
  // the flag.
  MagnetController* first = Puller(TypeMagnet::magnet, *hand);
  first->speedMove = 0.01f;  // slow enough to watch
  ItemInformation* coin = Coin({0, 1, 8});
  Steps(1);
  ASSERT_TRUE(IsPulledByMagnet(*coin));
  EXPECT_EQ(coin->transform().Parent(), nullptr) << "a recycled segment does not take it along";
  EXPECT_FALSE(coin->gameObject().GetComponent<Collider>()->IsEnabled()) << "nor does the runner touch it";
  Puller(TypeMagnet::magnet, *other);
  Steps(10);
  // A second mover would drag the coin two ways and could count it twice, so there must be one,
  // still bound to the first magnet.
  EXPECT_EQ(coin->gameObject().GetComponents<MoveToMagnet>().size(), 1u);
  EXPECT_EQ(coin->gameObject().GetComponent<MoveToMagnet>()->myMagnet.Get(), hand);
}

// The table fixes an order of strength: the coin magnet silences both sweepers, and the sneakers
// silence the board sweeper. Each case lays the same four coins, of which at most one may go.
TEST_F(Magnet, SweepersTakeOnlyPassedCoinsOfTheRunnersLaneWhileNothingStrongerActs) {
  struct Case {
    const char* name;
    TypeMagnet kind;
    bool magnet, sneakers;
    int coins;
  } cases[] = {
      {"sneaker sweeper", TypeMagnet::sneaker, false, true, 1},
      {"sneaker sweeper beside the coin magnet", TypeMagnet::sneaker, true, true, 0},
      {"board sweeper", TypeMagnet::hoverboard, false, false, 1},
      {"board sweeper beside the sneakers", TypeMagnet::hoverboard, false, true, 0},
      {"board sweeper beside the coin magnet", TypeMagnet::hoverboard, true, false, 0},
  };
  runner->transform.SetPosition({0, 3, 0});  // in the air over the coins it passes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Modules::coinPlayer = 0;
    Modules::useMagnet = c.magnet;
    Modules::usePower = c.sneakers;
    GameObject* shoe = GameObject::Create("Shoe", &runner->transform);
    Puller(c.kind, *shoe, 6);
    // All four coins lie within the radius of 6 around the shoe at (0, 3, 0): about 2.3, 5.5, 2.8
    // and 1.4 away. What spares the last three is therefore the rule each one breaks: another
    // lane, still ahead, or higher than the shoe.
    ItemInformation* passed = Coin({0.3f, 1, -1});
    ItemInformation* laneOver = Coin({5, 1, -1});
    ItemInformation* ahead = Coin({0, 1, 2});
    ItemInformation* above = Coin({0, 4, -1});
    Steps(40);
    EXPECT_EQ(Modules::coinPlayer, c.coins);
    EXPECT_EQ(passed->gameObject().ActiveSelf(), c.coins == 0);
    for (ItemInformation* kept : {laneOver, ahead, above}) {
      EXPECT_TRUE(kept->gameObject().ActiveSelf());
      EXPECT_FALSE(IsPulledByMagnet(*kept));
    }
    // Out of the way of the next case.
    engine.Destroy(shoe);
    // Coins that were not taken are still active. Without this, the passed coin left by the second
    // case would be swept in the third, which would then count 2 instead of 1.
    SceneOps::DestroyChildren(row);
    ASSERT_TRUE(row->transform.Children().empty());
  }
}

// Whichever way the pull is broken off, the coin must end up hidden, back under its row and
// without a mover, as after a normal pickup, but with no coin added.
TEST_F(Magnet, APullCutShortCountsNothing) {
  struct Case {
    const char* name;
    bool endRun;  // else the target goes
  } cases[] = {{"the run ends", true}, {"the magnet is taken off", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Modules::statusGame = StatusGame::play;
    Modules::coinPlayer = 0;
    GameObject* hand = GameObject::Create("Magnet", &runner->transform);
    // At 0.01 the coin, about 8 units away, is still on its way after two steps; at the default
    // 0.7 it might already be counted.
    Puller(TypeMagnet::magnet, *hand)->speedMove = 0.01f;
    ItemInformation* coin = Coin({0, 1, 8});
    Steps(2);
    ASSERT_TRUE(IsPulledByMagnet(*coin));
    if (c.endRun)
      Modules::statusGame = StatusGame::over;
    else
      engine.Destroy(hand);
    Steps(2);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(IsPulledByMagnet(*coin));
    EXPECT_FALSE(coin->gameObject().ActiveSelf());
    EXPECT_EQ(coin->transform().Parent(), &row->transform);
    // In the other case the hand is already gone. Left here, this one would stand at the same
    // place as the next case's hand and could keep pulling that coin after its own magnet is
    // destroyed.
    if (c.endRun) engine.Destroy(hand);
    Steps(1);
  }
}

TEST_F(Magnet, APulledCoinIsThereAgainWhenItsSegmentIsReused) {
  GameObject* seg = GameObject::Create("Seg");
  auto* info = seg->AddComponent<TerrainInformation>();
  info->containDisplays = GameObject::Create("Displays", &seg->transform);
  info->containInsteads = GameObject::Create("Insteads", &seg->transform);
  info->coinDisplays = GameObject::Create("CoinDisplays", &seg->transform);
  info->coinInsteads = GameObject::Create("CoinInsteads", &seg->transform);
  // Puts the row, and with it the coin, among the displays of the segment before GetStart runs.
  // The row sits at the origin, so the coin's world position is unaffected.
  row->transform.SetParent(&info->coinDisplays->transform, false);
  ItemInformation* coin = Coin({5, 1, 6});
  info->GetStart();
  GameObject* hand = GameObject::Create("Magnet", &runner->transform);
  Puller(TypeMagnet::magnet, *hand);
  Steps(60);
  ASSERT_EQ(Modules::coinPlayer, 1);
  ASSERT_FALSE(coin->gameObject().ActiveSelf());
  // Goes before the restart, so that nothing is left to pull the coin once it shows again.
  engine.Destroy(hand);
  info->Restart(false);
  EXPECT_TRUE(coin->gameObject().ActiveSelf());
  // Collection leaves startNow false, so true means that Restart started the coin anew rather than
  // only showing it.
  EXPECT_TRUE(coin->startNow);
  EXPECT_EQ(coin->transform().Position(), (Vector3{5, 1, 6}));
}

}  // namespace
}  // namespace zk::test

// Clearing the track around the runner (a continue, a lost hoverboard), and the
// hoverboard's refusals and crash absorption.

#include "../RunnerFixture.h"
#include "platform/physics/SphereCollider.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"

namespace zk::test {
namespace {

// Calls Modules::ClearAroundRunner on hand-built pickups and obstacles, then reaches the same
// clearing through the hoverboard's crash absorption. The first fixture places single objects at a
// chosen z and compares their active flags after one call. The second spawns a running hero and
// hands it a board from the shipped roster, so that UseSkis has something to mount. Its tests set
// the stock and the power-up flags in Modules before calling UseSkis, since those values decide
// whether the board may be ridden.
class ClearAround : public RunnerTest {
 protected:
  /// A pickup trigger standing still in the middle lane at z.
  GameObject* Pickup(TypeItems kind, float z) {
    GameObject* o = engine.CreateObject("Pickup");
    o->transform.SetPosition({0, 1.2f, z});
    auto* item = o->AddComponent<ItemInformation>();
    item->typeItem = kind;
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(0.8f);
    sphere->SetIsTrigger(true);
    return o;
  }
  /// An obstacle whose collider sits on a child, as the track's obstacles do.
  GameObject* Part(GameObject*& parent, float z, bool neverDestroy = false) {
    parent = engine.CreateObject("Whole");
    parent->AddComponent<BarrierController>();
    GameObject* part = Obstacle(0, z, {4, 2, 2});
    part->transform.SetParent(&parent->transform, true);
    auto* info = part->GetComponent<BarrierInformation>();
    info->neverDestroy = neverDestroy;
    // The collider sits on the part but the whole has to vanish, and this link names the whole.
    // Returning the part and passing the parent out by reference lets a test check the two active
    // flags separately.
    info->parentBarrier = parent;
    return part;
  }
};

TEST_F(ClearAround, HidesObstaclesAndPickupsInRangeButKeepsMarkers) {
  struct Case {
    const char* what;
    TypeItems kind;
    float z;
    bool hidden;
  } cases[] = {
      {"coin in range", TypeItems::coin, 40, true},        {"magnet in range", TypeItems::magnet, 70, true},
      {"coin out of range", TypeItems::coin, 90, false},   {"gate", TypeItems::nextGate, 20, false},
      {"tunnel start", TypeItems::startTunner, 20, false}, {"tunnel end", TypeItems::endTunner, 20, false},
  };
  std::vector<GameObject*> pickups;
  for (const Case& c : cases) pickups.push_back(Pickup(c.kind, c.z));
  GameObject *near = nullptr, *far = nullptr, *kept = nullptr;
  GameObject* nearPart = Part(near, 30);
  Part(far, 95);
  Part(kept, 30, true);
  Frames(1);
  // With a range of 78, the coin at 90 stays out even after its 0.8 radius is taken off (89.2),
  // while the coin at 40 and the magnet at 70 lie well inside. The gate and tunnel markers stand
  // at 20, so only their kind can explain why they stay.
  Modules::ClearAroundRunner({0, 0, 0}, 78);
  for (size_t i = 0; i < pickups.size(); ++i)
    EXPECT_EQ(!pickups[i]->ActiveSelf(), cases[i].hidden) << cases[i].what;
  EXPECT_FALSE(near->ActiveSelf()) << "the whole obstacle goes, not only the part hit";
  // ActiveSelf reads the object's own flag, so the part still says true although its inactive
  // parent hides it.
  EXPECT_TRUE(nearPart->ActiveSelf());
  EXPECT_TRUE(far->ActiveSelf());
  EXPECT_TRUE(kept->ActiveSelf()) << "an obstacle that is never destroyed stays";
}

TEST_F(ClearAround, ALostBoardStopsObstaclesAContinueResetsThem) {
  for (bool reset : {true, false}) {
    SCOPED_TRACE(reset);
    GameObject* whole = nullptr;
    Part(whole, 30);
    auto* ctl = whole->GetComponent<BarrierController>();
    // Switched on by hand first, so that finding it false after the clearing shows that the call
    // stopped the obstacle, whichever value reset has.
    ctl->startNow = true;
    Frames(1);
    Modules::ClearAroundRunner({0, 0, 0}, 78, reset);
    EXPECT_FALSE(whole->ActiveSelf());
    EXPECT_FALSE(ctl->startNow);
    // Removes this pass's obstacle before the next pass builds another one at the same place.
    engine.Destroy(whole);
    Frames(1);
  }
}

class Board : public RunnerTest {
 protected:
  GameObject* board = nullptr;
  void SetUp() override {
    RunnerTest::SetUp();
    std::vector<std::string> errors;
    const RosterContent roster = RosterLoader::LoadFile(RosterLoader::DefaultPath(), errors);
    // Taking front() needs a roster with at least one hoverboard. The board starts inactive and is
    // only handed to the hero as mySkis, so nothing is ridden until a test calls UseSkis.
    board = engine.Instantiate(Rosters::HoverboardPrefab(roster.hoverboards.front(), roster));
    board->SetActive(false);
    SpawnRunning();
    hero->mySkis = board;
  }
};

TEST_F(Board, ADoubleTapThatMayNotRideLeavesTheStock) {
  struct Case {
    const char* what;
    int stock;
    // The power-up flag raised for the case; null where the empty stock alone must cause the
    // refusal.
    bool* flag;
  } cases[] = {
      {"no board in stock", 0, nullptr},
      {"during a hoverbike flight", 3, &Modules::useCable},
      {"during a jetpack flight", 3, &Modules::useRocket},
      {"during a trampoline jump", 3, &Modules::useJumper},
      {"while a board is in use", 3, &Modules::useSkis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Modules::totalSkis = c.stock;
    if (c.flag) *c.flag = true;
    hero->UseSkis();
    EXPECT_EQ(Modules::totalSkis, c.stock);
    EXPECT_FALSE(hero->transform().FindDeep("Skis"));
    if (c.flag) *c.flag = false;
    // Checked only after the flag is cleared, because in the last case the flag is useSkis itself
    // and would still be true from the setup.
    EXPECT_FALSE(Modules::useSkis);
  }
}

TEST_F(Board, AFrontalCrashClearsTheTrackAndTheBoardGoesAMomentLater) {
  Modules::totalSkis = 1;
  Modules::speedGame = 0.78f;
  hero->UseSkis();
  ASSERT_TRUE(Modules::useSkis);
  // Starts at 1 so that the 2 expected after the crash is a visible change.
  Modules::distanceEnemy = 1;
  GameObject* hit = Obstacle(0, 6, {4.2f, 1.6f, 1}, TypeBarrier::normal, TypeFalling::front, 17);
  GameObject* ahead = Obstacle(1, 60, {4.2f, 1.6f, 1});
  // At 120 it keeps 42 units of slack over the 78 range, enough for the distance closed before the
  // hit.
  GameObject* beyond = Obstacle(1, 120, {4.2f, 1.6f, 1});
  GameObject* gate = engine.CreateObject("Gate");
  gate->transform.SetPosition({0, 1, 50});
  gate->AddComponent<ItemInformation>()->typeItem = TypeItems::nextGate;
  gate->AddComponent<SphereCollider>()->SetIsTrigger(true);
  // Waits on the obstacle further ahead and not on the one being hit, because its disappearance
  // can only come from the clearing.
  const float crash = Until([&] { return !ahead->ActiveSelf(); }, 1);
  ASSERT_GE(crash, 0) << "the crash clears what lies ahead";
  EXPECT_FALSE(hit->ActiveSelf());
  EXPECT_TRUE(beyond->ActiveSelf()) << "only within 78 units";
  EXPECT_TRUE(gate->ActiveSelf());
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 2) << "the chaser falls back";
  EXPECT_TRUE(Modules::useSkis) << "the board is still there right after the crash";
  // Together with the check above, this brackets the loss: the board outlives the crash itself but
  // is gone 0.35 s later.
  Seconds(0.35f);
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_FALSE(hero->transform().FindDeep("Skis"));
}

}  // namespace
}  // namespace zk::test

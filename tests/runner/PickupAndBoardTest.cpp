// Pickups run through, and the hoverboard: taking one, riding, losing it in a crash.

#include "RunnerFixture.h"
#include "content/characters/FigureRig.h"
#include "platform/physics/SphereCollider.h"
#include "track/ItemInformation.h"

namespace zk::test {
namespace {

// The pickups are moved by Slide while the runner stays at z 0, so a test only has to wait for the
// trigger to pass through him.
class Pickups : public RunnerTest {
 protected:
  /// A pickup trigger in the middle lane sliding towards the runner at 17 units/s.
  GameObject* Pickup(TypeItems kind, bool revealed = true) {
    GameObject* o = engine.CreateObject("Pickup");
    o->transform.SetPosition({0, 1.2f, 6});
    GameObject* mesh = engine.CreateObject("Mesh", &o->transform);
    // Whether a pickup is revealed is carried by its mesh child. The pickup object itself stays
    // active, so its own active flag is left to tell whether it was taken.
    mesh->SetActive(revealed);
    auto* item = o->AddComponent<ItemInformation>();
    item->typeItem = kind;
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(0.8f);
    sphere->SetIsTrigger(true);
    o->AddComponent<Slide>()->speed = 17;
    return o;
  }
};

// One runner takes the pickups one after the other. The unrevealed coin passes through him like
// the others and must change no counter.
TEST_F(Pickups, RunningThroughAPickupTakesIt) {
  struct Case {
    TypeItems kind;
    bool revealed;
    int coins, keys, boards, boxes;
    bool taken;
  } cases[] = {
      {TypeItems::coin, true, 1, 0, 0, 0, true},
      {TypeItems::coin, false, 0, 0, 0, 0, false},  // not revealed yet
      {TypeItems::key, true, 0, 1, 0, 0, true},
      {TypeItems::hoverboard, true, 0, 0, 1, 0, true},
      {TypeItems::mysteryBox, true, 0, 0, 0, 1, true},
  };
  SpawnRunning();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.kind));
    // The counters are shared by the whole game and keep growing from case to case, so each case
    // compares with the values noted just before it.
    const int coins = Modules::coinPlayer, keys = Modules::totalKey, boards = Modules::totalSkis,
              boxes = Modules::totalMysteryBox;
    GameObject* p = Pickup(c.kind, c.revealed);
    // At 17 units/s the trigger covers 10.2 units in this time: from z 6 it meets the runner after
    // about 0.35 s and ends near z -4.2, behind him.
    Seconds(0.6f);
    EXPECT_EQ(Modules::coinPlayer - coins, c.coins);
    EXPECT_EQ(Modules::totalKey - keys, c.keys);
    EXPECT_EQ(Modules::totalSkis - boards, c.boards);
    EXPECT_EQ(Modules::totalMysteryBox - boxes, c.boxes);
    EXPECT_EQ(!p->ActiveSelf(), c.taken) << "a taken pickup leaves the track";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // A pickup that was not taken is still active on the track, so it is removed before the next
    // case.
    engine.Destroy(p);
  }
}

TEST_F(Pickups, TunnelMarkersLockAndUnlockTheHeadStartAndStayOnTheTrack) {
  SpawnRunning();
  GameObject* in = Pickup(TypeItems::startTunner);
  Seconds(0.6f);
  EXPECT_FALSE(Modules::allowUseHoverbike);
  EXPECT_TRUE(in->ActiveSelf());
  // The end marker is created after the start marker has passed, so the flag is seen to go off and
  // then on again.
  Pickup(TypeItems::endTunner);
  Seconds(0.6f);
  EXPECT_TRUE(Modules::allowUseHoverbike);
}

TEST_F(Pickups, NothingIsTakenOutsidePlay) {
  SpawnRunning();
  // This has to follow the spawn, which sets the status to play.
  Modules::statusGame = StatusGame::over;
  const int coins = Modules::coinPlayer;
  GameObject* p = Pickup(TypeItems::coin);
  Seconds(0.6f);
  EXPECT_EQ(Modules::coinPlayer, coins);
  EXPECT_TRUE(p->ActiveSelf());
}

class Hoverboard : public RunnerTest {
 protected:
  GameObject* board = nullptr;
  void SetUp() override {
    RunnerTest::SetUp();
    std::vector<std::string> errors;
    const RosterContent roster = RosterLoader::LoadFile(RosterLoader::DefaultPath(), errors);
    board = engine.Instantiate(Rosters::HoverboardPrefab(roster.hoverboards.front(), roster));
    board->SetActive(false);
  }
  // Spawning creates a new runner, so the board is handed to him afterwards and before any call to
  // UseSkis.
  HeroController* Rider() {
    SpawnRunning();
    hero->mySkis = board;
    return hero;
  }
};

TEST_F(Hoverboard, ADoubleTapTakesABoardFromTheStockAndRidesIt) {
  Rider();
  Modules::totalSkis = 2;
  hero->UseSkis();
  EXPECT_TRUE(Modules::useSkis);
  EXPECT_EQ(Modules::totalSkis, 1);
  ASSERT_TRUE(hero->skisNow);
  EXPECT_EQ(hero->skisNow->transform.Parent()->gameObject().name, FigureBones::kBoard);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::callSkis);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
  // The result of the wait is ignored on purpose: if the clip does not come within 2 s, the next
  // line fails and prints the clip that is playing instead.
  Until([&] { return Playing() == "RunSkis"; }, 2);
  EXPECT_EQ(Playing(), "RunSkis") << "the board run clip follows the hop onto the board";
  // A board is still in stock here, so it is the ride in progress that makes the second call do
  // nothing.
  hero->UseSkis();
  EXPECT_EQ(Modules::totalSkis, 1) << "one board at a time";
}

TEST_F(Hoverboard, NoBoardWithAnEmptyStockOrOutsidePlay) {
  Rider();
  Modules::totalSkis = 0;
  hero->UseSkis();
  EXPECT_FALSE(Modules::useSkis);
  // With the stock filled again, the menu status is the one remaining reason to refuse, and the
  // refusal must not cost a board.
  Modules::totalSkis = 3;
  Modules::statusGame = StatusGame::menu;
  hero->UseSkis();
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(Modules::totalSkis, 3);
}

TEST_F(Hoverboard, TheBoardAbsorbsOneCrash) {
  Rider();
  Modules::totalSkis = 1;
  hero->UseSkis();
  // The fixture starts the chaser at 2. Setting it to 1 first makes the return to 2 visible.
  Modules::distanceEnemy = 1;
  // The near face starts 6 units ahead and closes in at 17 units/s, so the crash comes after
  // roughly a third of a second, well inside the limit of 1 s.
  Obstacle(0, 6, {4.2f, 1.6f, 1}, TypeBarrier::normal, TypeFalling::front, 17);
  Until([&] { return !Modules::useSkis; }, 1);
  EXPECT_FALSE(Modules::useSkis) << "the board is lost";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 2) << "and the chaser falls back";
  EXPECT_FALSE(hero->transform().FindDeep("Skis"));
  // The return to the normal run type is checked one frame after the crash, not in the same frame.
  Frames(1);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
}

TEST_F(Hoverboard, InTheTutorialTheBoardIsItsFifthStep) {
  GameObject* panel = engine.CreateObject("panelGameGuide");
  engine.CreateObject("TextGuide", &panel->transform);
  Modules::panelGameGuide = panel;
  Rider();
  Modules::gameGuide = "YES";
  Modules::totalSkis = 5;
  // UseSkis is refused at step 3 although five boards are in stock. At step 4 the same call rides
  // and moves the guide on to 5.
  Modules::stepGuide = 3;
  hero->UseSkis();
  EXPECT_FALSE(Modules::useSkis) << "not before its step";
  struct Case {
    int headStarts;
    // Without head starts there is nothing left to teach, so the tutorial ends and gameGuide turns
    // to "NO". With two of them it stays "YES" for one more step.
    const char* guideAfter;
  } cases[] = {{0, "NO"}, {2, "YES"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headStarts);
    // The round before leaves the step at 5, the board in use and perhaps the tutorial finished
    // and its panel hidden, so all of this is set back before the next call.
    Modules::gameGuide = "YES";
    Modules::stepGuide = 4;
    Modules::useSkis = false;
    Modules::totalHeadStart = c.headStarts;
    panel->SetActive(true);
    hero->UseSkis();
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::gameGuide, c.guideAfter) << "with head starts, the head start is the last step";
    // Just over the one second after which the panel is hidden, so the first case finds it closed
    // and the second still open.
    Seconds(1.1f);
    EXPECT_EQ(panel->ActiveSelf(), c.headStarts > 0) << "the guide goes a second after the tutorial ends";
    // Takes the board off the runner, so that the next round starts without one.
    hero->RemoveSkisItem(true);
  }
}

}  // namespace
}  // namespace zk::test

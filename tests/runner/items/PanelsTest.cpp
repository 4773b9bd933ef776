// The power-up countdown panels, the hoverbike flight bought from the stock, the
// overhead lock of the head start, and the board's panel, over the whole game.

#include <algorithm>
#include <vector>

#include "../../dialogs/RunFixture.h"
#include "platform/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "runner/HeroController.h"
#include "runner/PanelShowUseItem.h"

namespace zk::test {
namespace {

// Opens countdown panels in a running game, directly through Modules::SetPanelShowItem or by way
// of the hero and the head start button, and then reads their slots, counters and the power-up
// flags. The helpers search the children of Modules::containMesItems afresh on each call, because
// panels come and go as frames pass. Stocks, upgrade levels and flags are static fields of Modules
// that tests set before the step that depends on them. Closing a panel takes several frames, so a
// check on the outcome has to follow a run of game time.
class Panels : public InRun {
 protected:
  HeroController* Hero() const { return Modules::mainCharacter->GetComponent<HeroController>(); }
  static std::vector<PanelShowUseItem*> All() {
    std::vector<PanelShowUseItem*> out;
    for (Transform* c : Modules::containMesItems->transform.Children())
      if (auto* p = c->gameObject().GetComponent<PanelShowUseItem>()) out.push_back(p);
    return out;
  }
  // Null means that no panel of this kind exists, which the tests use as proof that one has
  // closed.
  static PanelShowUseItem* Of(TypeItems kind) {
    for (PanelShowUseItem* p : All())
      if (p->codeItemNow == kind) return p;
    return nullptr;
  }
  // Sorted, so that a comparison does not depend on the order of the children.
  static std::vector<int> Slots() {
    std::vector<int> s;
    for (PanelShowUseItem* p : All()) s.push_back(p->numberSlot);
    std::sort(s.begin(), s.end());
    return s;
  }
  /// Steps until the condition holds; the seconds it took, or -1 past the limit.
  template <class F>
  float Until(F done, float limit) {
    for (int i = 0; i <= static_cast<int>(limit / kFrame); ++i) {
      // Tested before the first step, so a condition that already holds gives 0; callers must
      // therefore check for >= 0 and not > 0.
      if (done()) return static_cast<float>(i) * kFrame;
      engine.Step(kFrame);
    }
    return -1;
  }
  void Show(TypeItems kind) {
    Modules::SetPanelShowItem(kind, Modules::listIconItem[1]);
    engine.Step(kFrame);
  }
};

TEST_F(Panels, StockButtonsSendEveryPanelToTheRightColumn) {
  struct Case {
    int headStarts, boosters;
    std::vector<int> slots;
  } cases[] = {
      {1, 0, {1, 3, 5}},
      {0, 2, {1, 3, 5}},
      {0, 0, {0, 1, 2}},
  };
  // With either stock present the panels take only the odd slots, one per row: 1, 3, 5. With
  // neither they fill 0, 1, 2 across both columns.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.headStarts << " head starts, " << c.boosters << " boosters");
    // Drops the panels of the previous case, which would otherwise keep their slots; the step
    // after it lets the removal take effect.
    SceneOps::DestroyChildren(Modules::containMesItems);
    engine.Step(kFrame);
    Modules::totalHeadStart = c.headStarts;
    Modules::totalScoreBooster = c.boosters;
    for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint}) Show(kind);
    EXPECT_EQ(Slots(), c.slots);
  }
  // A second pickup of a kind showing restarts its panel instead of adding one.
  PanelShowUseItem* sneaker = Of(TypeItems::sneaker);
  ASSERT_NE(sneaker, nullptr);
  Run(1);
  ASSERT_GT(sneaker->runTimeCool, 0);
  Show(TypeItems::sneaker);
  EXPECT_EQ(All().size(), 3u);
  // runTimeCool counts upwards from the start of the panel. The restart puts it back to zero, and
  // the one frame inside Show may already have added a count.
  EXPECT_LE(sneaker->runTimeCool, 1);
}

TEST_F(Panels, ClosingTheMiddlePanelMovesTheUpperOneDown) {
  Modules::totalHeadStart = 1;
  for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint}) Show(kind);
  ASSERT_EQ(Slots(), (std::vector<int>{1, 3, 5}));
  // Taken before the closing, so the check below proves that this same panel moved from slot 5 to
  // 3 and was not replaced by a new one.
  PanelShowUseItem* upper = Of(TypeItems::xpoint);
  Of(TypeItems::magnet)->RemovePanel(false);
  Run(0.45f);
  EXPECT_EQ(Of(TypeItems::magnet), nullptr);
  EXPECT_EQ(upper->numberSlot, 3);
  EXPECT_EQ(Slots(), (std::vector<int>{1, 3}));
  // With 1 and 3 occupied, the next free slot of the column is 5, the one the upper panel left.
  Show(TypeItems::jetpack);
  EXPECT_EQ(Of(TypeItems::jetpack)->numberSlot, 5) << "the freed row is reused from the bottom";
}

TEST_F(Panels, TimedBarsPauseDuringAFlightWhileTheHoverbikeBarDrains) {
  Show(TypeItems::sneaker);
  Show(TypeItems::hoverbike);
  PanelShowUseItem *sneaker = Of(TypeItems::sneaker), *bike = Of(TypeItems::hoverbike);
  ASSERT_TRUE(sneaker && bike);
  // Set by hand: the flag alone marks the flight, without an actual ride.
  Modules::useCable = true;
  const int sneakerBefore = sneaker->runTimeCool, bikeBefore = bike->runTimeCool;
  Run(1);
  EXPECT_EQ(sneaker->runTimeCool, sneakerBefore);
  // The counter rises while the bar drains, so a running bar must gain more than 40 counts in this
  // second, while the sneaker's must not gain one.
  EXPECT_GT(bike->runTimeCool, bikeBefore + 40);
  // Read while the bar is paused, as the level it must drop below once the flight is over.
  const float fill = sneaker->imgProgressBar->FillAmount();
  Modules::useCable = false;
  Run(1);
  EXPECT_GT(sneaker->runTimeCool, sneakerBefore + 40);
  EXPECT_LT(sneaker->imgProgressBar->FillAmount(), fill);
}

TEST_F(Panels, APickupWhileItsPanelClosesKeepsThePowerUp) {
  Modules::totalSkis = 2;
  Hero()->UseSkis();
  engine.Step(kFrame);
  PanelShowUseItem* panel = Of(TypeItems::hoverboard);
  ASSERT_NE(panel, nullptr);
  panel->RemovePanel(true);
  Run(0.1f);  // closing
  // Arrives 0.1 s into the closing, before the board is taken away; the lost-board test still
  // finds it in use after 0.2 s.
  Modules::SetPanelShowItem(TypeItems::hoverboard, Modules::listIconItem[0]);
  Run(0.5f);
  // The half second outlasts a normal closing, so finding the same panel shows that the pickup
  // cancelled the closing and did not open a second panel.
  EXPECT_EQ(Of(TypeItems::hoverboard), panel);
  EXPECT_TRUE(panel->gameObject().ActiveSelf());
  EXPECT_TRUE(Modules::useSkis);
}

TEST_F(Panels, DurationsGrowWithTheUpgradeLevel) {
  struct Case {
    TypeItems kind;
    int* level;
    int value;
    float min, max;
  } cases[] = {
      {TypeItems::xpoint, &Modules::levelUpgradeXPoint, 0, 5, 10},
      {TypeItems::xpoint, &Modules::levelUpgradeXPoint, 3, 14, 19},
      {TypeItems::hoverbike, &Modules::levelUpgradeCable, 10, 35, 40},
      {TypeItems::hoverboard, &Modules::levelUpgradeSkis, 0, 10, 12},
      {TypeItems::hoverboard, &Modules::levelUpgradeSkis, 10, 40, 42},
  };
  // Each level adds 3 s to both ends of the range and leaves its width alone: xpoint goes from
  // 5-10 at level 0 to 14-19 at level 3, and the hoverboard from 10-12 to 40-42 at level 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.kind));
    *c.level = c.value;
    const Pair t = Modules::GetTimeItemUse(c.kind);
    EXPECT_FLOAT_EQ(t.x, c.min);
    EXPECT_FLOAT_EQ(t.y, c.max);
    *c.level = 0;
  }
}

TEST_F(Panels, TheBoardsPanelShowsTheStockLeftAndALostBoardGoesWithIt) {
  Modules::totalSkis = 3;
  Hero()->UseSkis();
  engine.Step(kFrame);
  ASSERT_TRUE(Modules::useSkis);
  EXPECT_EQ(Modules::totalSkis, 2);
  PanelShowUseItem* panel = Of(TypeItems::hoverboard);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(SceneOps::GetText(&panel->transform().Find("Number")->gameObject()), "2");
  // Losing the board only starts the closing of its panel. useSkis stays true until that ends,
  // somewhere between 0.2 and 0.4 s later.
  Hero()->RebornSkis();
  EXPECT_TRUE(Modules::useSkis);
  Run(0.2f);
  EXPECT_TRUE(Modules::useSkis) << "the board goes as its panel closes";
  Run(0.2f);
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(Of(TypeItems::hoverboard), nullptr);
  // The board was paid for when it was mounted (3 to 2), so losing it must not take another from
  // the stock.
  EXPECT_EQ(Modules::totalSkis, 2);
}

TEST_F(Panels, TheHeadStartButtonRidesTheHoverbikeUntilItsPanelEnds) {
  // Equal ends leave no spread in the ride's length, and keep it short enough to finish within the
  // runs below.
  Modules::timeUseCable = {1, 1};
  Modules::totalHeadStart = 2;
  // Rebuilds the purchase buttons after the stock has changed, so that there is a head start
  // button to click.
  page->ReCreateButtonItemBuys();
  Run(0.6f);  // the overhead probe unlocks the button with nothing above
  ASSERT_TRUE(Modules::allowUseHoverbike);
  Click("ButtonHeadStart");
  EXPECT_TRUE(Modules::useCable);
  EXPECT_EQ(Modules::totalHeadStart, 1);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_NE(Of(TypeItems::hoverbike), nullptr);
  EXPECT_EQ(Hero()->typeAniRun, TypeAniRun::runCable);
  EXPECT_TRUE(Modules::mainCharacter->transform.FindDeep("Cable")) << "the rider sits on the hoverbike";
  Run(0.8f);
  EXPECT_GT(Hero()->transform().Position().y, 3.f) << "the ride climbs";
  // Far longer than the one-second panel, which leaves time for the closing and the return to
  // normal speed.
  Run(6);
  EXPECT_FALSE(Modules::useCable) << "the ride ends once its panel is gone";
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
  EXPECT_FALSE(Modules::mainCharacter->transform.FindDeep("Cable"));
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  // Modules::timeUseCable is static, so the shortened range could otherwise carry over into later
  // tests.
  Modules::timeUseCable = {5, 10};
}

TEST_F(Panels, SomethingOverheadOnAnotherLayerLocksTheHeadStart) {
  // Waits for a first probe to unlock the button, so that the lock seen later can only come from
  // the bridge.
  Run(0.6f);
  ASSERT_TRUE(Modules::allowUseHoverbike);
  const Vector3 at = Modules::mainCharacter->transform.Position();
  GameObject* bridge = engine.CreateObject("Bridge");
  bridge->transform.SetPosition({at.x, at.y + 12, at.z});
  bridge->transform.SetLocalScale({30, 1, 30});
  bridge->AddComponent<BoxCollider>();
  bridge->layer = LayerMask::NameToLayer("KVL-Terrain");
  // The limit is the 0.5 s named in the message plus a little slack for whole frames.
  EXPECT_GE(Until([] { return !Modules::allowUseHoverbike; }, 0.55f), 0) << "locks within 0.5 s";
  // Same roof in the same place, so only the layer differs. The lock survives more than one probe
  // interval: such a roof neither locks nor unlocks, and the button comes back only when nothing
  // is overhead.
  bridge->layer = LayerMask::NameToLayer("Default");
  Run(0.6f);
  EXPECT_FALSE(Modules::allowUseHoverbike) << "a Default-layer roof changes nothing";
  engine.Destroy(bridge);
  EXPECT_GE(Until([] { return Modules::allowUseHoverbike; }, 0.55f), 0) << "unlocks within 0.5 s";
}

}  // namespace
}  // namespace zk::test

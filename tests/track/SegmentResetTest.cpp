// A segment's reset on each reuse: at once or spread over frames, displays and
// their alternatives, side scenery by effect level, authored places.

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "platform/GameObject.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"
#include "track/TerrainInformation.h"

namespace zk::test {
namespace {

// A segment put together by hand, with separate containers for displays, insteads and the coin
// rows of each. A case first adds its items, then calls GetStart, which collects them and records
// their places, and then Restart, which resets what was collected. An item added after GetStart is
// in no list until GetStart runs again.
class SegmentReset : public TrackFixture {
 protected:
  SegmentReset() {
    // In play the menu's start area does not apply, so an item's distance does not keep it hidden.
    Modules::statusGame = StatusGame::play;
    root = GameObject::Create("Seg");
    info = root->AddComponent<TerrainInformation>();
    info->codeTerrain = "T1";
    displays = GameObject::Create("Displays", &root->transform);
    insteads = GameObject::Create("Insteads", &root->transform);
    info->containDisplays = displays;
    info->containInsteads = insteads;
    info->coinDisplays = GameObject::Create("CoinDisplays", &root->transform);
    info->coinInsteads = GameObject::Create("CoinInsteads", &root->transform);
  }

  // The parent decides which list GetStart puts the item in, and the position is local to that
  // parent.
  ItemInformation* Pickup(GameObject* parent, TypeItems kind, Vector3 at, const char* name = "Item") {
    GameObject* o = GameObject::Create(name, &parent->transform);
    o->transform.SetLocalPosition(at);
    auto* item = o->AddComponent<ItemInformation>();
    item->typeItem = kind;
    GameObject::Create("Mesh", &o->transform);
    return item;
  }

  // Counts the started pickups directly under Displays. Every child there must carry an
  // ItemInformation, so this does not suit a case that puts a barrier among them.
  int Live() const {
    int n = 0;
    for (Transform* t : displays->transform.Children())
      n += t->gameObject().GetComponent<ItemInformation>()->startNow;
    return n;
  }

  GameObject* root = nullptr;
  TerrainInformation* info = nullptr;
  GameObject* displays = nullptr;
  GameObject* insteads = nullptr;
};

TEST_F(SegmentReset, TwentyFiveDisplaysAreResetInThreeFrames) {
  for (int i = 0; i < 25; ++i) Pickup(displays, TypeItems::key, {0, 1, 40.f + static_cast<float>(i)});
  info->GetStart();
  ASSERT_EQ(info->listDisplays.size(), 25u);
  // With true the work is left to the coming frames, so nothing is live straight after the call;
  // with false, as in other cases here, it is finished when the call returns.
  info->Restart(true);
  EXPECT_EQ(Live(), 0);
  std::vector<int> live;
  for (int frame = 0; frame < 4; ++frame) {
    engine.Step(1.f / 60.f);
    // Each frame has ten steps. The first gives one to the switch and nine to displays, the second
    // brings the count to 19, the third needs only six for the rest, and the fourth finds nothing
    // left to do.
    live.push_back(Live());
  }
  // The first frame spends one step switching from the (empty) insteads to the displays.
  EXPECT_EQ(live, (std::vector<int>{9, 19, 25, 25}));
  EXPECT_FALSE(info->startReset);
}

TEST_F(SegmentReset, InsteadsAreHiddenBeforeAnyDisplayDecides) {
  for (int i = 0; i < 12; ++i) {
    ItemInformation* alt = Pickup(insteads, TypeItems::key, {0, 1, 60}, "Alt");
    ItemInformation* d = Pickup(displays, TypeItems::magnet, {0, 1, 60});
    d->objectOther = &alt->gameObject();
    // At 0 every display loses, so each one that has had its turn can be told by its visible
    // alternative.
    d->percentShow = 0;
  }
  info->GetStart();
  info->Restart(true);
  engine.Step(1.f / 60.f);  // 10 insteads hidden
  EXPECT_EQ(Live(), 0);
  engine.Step(1.f / 60.f);  // 2 insteads, the switch, then 7 displays lose and show their alternatives
  int alternatives = 0;
  // An instead hidden after its display had decided would be missing here, which is why all 12 are
  // dealt with before the first display.
  for (Transform* t : insteads->transform.Children()) alternatives += t->gameObject().ActiveSelf();
  EXPECT_EQ(alternatives, 7);
}

TEST_F(SegmentReset, AWinningDisplayStaysAndALosingOneGivesWayToItsAlternative) {
  for (int percent : {100, 0}) {
    GameObject* altObject = GameObject::Create("Alt", &insteads->transform);
    auto* altItem = altObject->AddComponent<ItemInformation>();
    altItem->typeItem = TypeItems::key;
    altObject->transform.SetLocalPosition({0, 1, 80});
    GameObject* ob = GameObject::Create("Train", &displays->transform);
    ob->transform.SetLocalPosition({0, 0, 80});
    auto* barrier = ob->AddComponent<BarrierController>();
    barrier->lengthBarrier = 20;
    barrier->percentShow = percent;
    barrier->objectOther = altObject;
    // Each round has new objects, so they must be collected again before the restart.
    info->GetStart();
    info->Restart(false);
    EXPECT_EQ(ob->ActiveSelf(), percent == 100) << percent;
    EXPECT_EQ(barrier->startNow, percent == 100) << percent;
    EXPECT_EQ(altObject->ActiveSelf(), percent == 0) << percent;
    // The alternative of a loser is started as well as shown; that of a winner is neither.
    EXPECT_EQ(altItem->startNow, percent == 0) << percent;
    Destroy(ob);
    Destroy(altObject);
    // The step lets the destroyed pair go before the next round's GetStart collects the children.
    engine.Step(1.f / 60.f);
  }
}

TEST_F(SegmentReset, SideSceneryFollowsTheEffectLevel) {
  GameObject* side = GameObject::Create("TwoSide", &root->transform);
  info->objectTwoSide = side;
  info->GetStart();
  // The second 1 comes after the level that hides the scenery, so it shows that a later reset
  // brings it back. No frame passes before the check: even a spread reset settles the scenery at
  // once.
  for (int level : {0, 1, 2, 1}) {
    Modules::reducedEffect = level;
    info->Restart(true);
    EXPECT_EQ(side->ActiveSelf(), level != 2) << level;
  }
}

TEST_F(SegmentReset, ACoinTakenOnTheLastPassIsThereAgainAtItsPlace) {
  GameObject* row = GameObject::Create("Row", &info->coinDisplays->transform);
  ItemInformation* coin = Pickup(row, TypeItems::coin, {0, 1, 45}, "Coin");
  info->GetStart();
  info->Restart(false);
  EXPECT_TRUE(coin->checkShowItems);
  // Taken: the runner ends its pass and hides it; the magnet may have moved it.
  coin->ResetItem();
  // GetStart is not called again after this move, so the place to return to is still the one
  // recorded at first, (0, 1, 45).
  coin->transform().SetLocalPosition({2, 3, 10});
  coin->gameObject().SetActive(false);
  info->Restart(false);
  EXPECT_TRUE(coin->gameObject().ActiveSelf());
  EXPECT_TRUE(coin->startNow);
  EXPECT_EQ(coin->transform().LocalPosition(), (Vector3{0, 1, 45}));
}

TEST_F(SegmentReset, CollectsDisplaysInTheirOrder) {
  GameObject* row = GameObject::Create("Row", &info->coinDisplays->transform);
  GameObject* altRow = GameObject::Create("AltRow", &info->coinInsteads->transform);
  GameObject* group = GameObject::Create("Items", &root->transform);
  Pickup(displays, TypeItems::key, {0, 0, 1}, "D");
  Pickup(row, TypeItems::coin, {0, 0, 2}, "C1");
  Pickup(row, TypeItems::coin, {0, 0, 3}, "C2");
  Pickup(altRow, TypeItems::coin, {0, 0, 4}, "A1");
  Pickup(group, TypeItems::magnet, {0, 0, 5}, "G1");
  ItemInformation* single = Pickup(root, TypeItems::jetpack, {0, 0, 6}, "Single");
  // An entry can be a plain group, which contributes its children, or a pickup, which is listed
  // itself even though it has a Mesh child.
  info->listObjectChilds = {group, &single->gameObject()};
  info->GetStart();
  std::vector<std::string> names;
  for (const Ref<GameObject>& d : info->listDisplays) names.push_back(d->name);
  // Displays come first, then the coins of each row, then listObjectChilds in its own order. The
  // rows and the group do not appear themselves.
  EXPECT_EQ(names, (std::vector<std::string>{"D", "C1", "C2", "G1", "Single"}));
  ASSERT_EQ(info->listInsteads.size(), 1u);
  // The recorded places run parallel to the lists: index 2 is C2, which stands at z 3.
  EXPECT_EQ(info->listOriginPointDisplays[2], (Vector3{0, 0, 3}));
  EXPECT_EQ(info->listOriginPointInsteads[0], (Vector3{0, 0, 4}));
}

}  // namespace
}  // namespace zk::test

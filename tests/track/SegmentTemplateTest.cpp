// Every segment kind of the game's content built as a template: the parts the
// streamer, the runner and the physics world rely on are there and wired.

#include <gtest/gtest.h>

#include <cstring>

#include "TrackFixture.h"
#include "content/track/SegmentBuilder.h"
#include "content/track/TrackStage.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/ItemInformation.h"
#include "track/TerrainInformation.h"

namespace zk::test {
namespace {

// Counts the components on the object itself, without its children. The names are C strings, so
// strcmp compares their text where == would compare pointers.
int CountByType(const GameObject& o, const char* type) {
  int n = 0;
  for (const auto& c : o.Components()) n += std::strcmp(c->TypeName(), type) == 0;
  return n;
}

// Matches the very object, not its name, and needs GetStart to have filled listInsteads.
bool IsInstead(const TerrainInformation& info, const GameObject* o) {
  for (const Ref<GameObject>& i : info.listInsteads)
    if (i.Get() == o) return true;
  return false;
}

class SegmentTemplates : public TrackFixture {};

TEST_F(SegmentTemplates, EveryKindBuildsWithItsPartsWired) {
  const TrackContent& content = TrackStage::GameContent();
  // With no segments the loop below would pass without having checked anything.
  ASSERT_FALSE(content.segments.empty());
  const int terrain = LayerMask::NameToLayer("KVL-Terrain"), barrier = LayerMask::NameToLayer("KVL-Barrier");
  for (const SegmentDef& def : content.segments) {
    SCOPED_TRACE(def.code);
    // The checks run on an instance, as the template has to survive being copied with its
    // references intact.
    GameObject* root = Instantiate(SegmentBuilder::MakeTemplate(def));
    ASSERT_NE(root, nullptr);
    auto* info = root->GetComponent<TerrainInformation>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->codeTerrain, def.code);
    EXPECT_EQ(info->lengthTerrain, def.length);
    EXPECT_EQ(info->listTerrainRan, def.alternatives);
    EXPECT_EQ(info->percentRan, def.percentRan);
    EXPECT_EQ(info->supportMenu, def.supportMenu);
    // Fills the lists of displays and insteads that the checks below count and search.
    info->GetStart();

    size_t displays = 0, insteads = 0;
    // A fixed obstacle adds 0 to either count because it is never reset. A coin row adds one for
    // each coin, so a row of 5 counts as 5, and a pickup adds one.
    for (const ObstacleDef& o : def.obstacles) (o.instead ? insteads : displays) += !o.fixed;
    for (const CoinRowDef& r : def.coins) (r.instead ? insteads : displays) += static_cast<size_t>(r.count);
    for (const PickupDef& p : def.pickups) (p.instead ? insteads : displays) += 1;
    EXPECT_EQ(info->listDisplays.size(), displays);
    EXPECT_EQ(info->listInsteads.size(), insteads);

    // Every display decides for itself; every alternative it names is reset with the insteads.
    for (const Ref<GameObject>& d : info->listDisplays) {
      auto* b = d->GetComponent<BarrierController>();
      auto* item = d->GetComponent<ItemInformation>();
      ASSERT_TRUE(b || item) << d->name;
      // A display is either an obstacle or a pickup, and each kind has its own objectOther. Having
      // no alternative is allowed.
      GameObject* other = b ? b->objectOther.Get() : item->objectOther.Get();
      if (!other) continue;
      // An alternative can be a whole coin row. The row itself is not in listInsteads, only its
      // coins are, so its first child is looked up instead.
      const bool reset =
          IsInstead(*info, other) || (other->transform.ChildCount() > 0 &&
                                      IsInstead(*info, &other->transform.GetChild(0)->gameObject()));
      EXPECT_TRUE(reset) << d->name << " names " << other->name;
    }

    // Ground under the lanes: solid and on the terrain layer (the high road's pieces each on their own).
    GameObject* ground = &root->transform.Find("Ground")->gameObject();
    EXPECT_EQ(ground->layer, terrain);
    // The colliders may sit on Ground itself or on its pieces, so both are added up and only the
    // total has to be above zero.
    int floor = CountByType(*ground, "BoxCollider");
    for (Transform* piece : ground->transform.Children()) {
      floor += CountByType(piece->gameObject(), "BoxCollider");
      EXPECT_EQ(piece->gameObject().layer, terrain);
    }
    EXPECT_GT(floor, 0);

    // Obstacles: a body with its data, on the barrier layer, where the content puts it.
    for (const char* group : {"Displays", "Insteads", "Fixed"}) {
      for (Transform* t : root->transform.Find(group)->Children()) {
        GameObject& o = t->gameObject();
        auto* data = o.GetComponent<BarrierInformation>();
        if (!data) continue;  // a pickup among the insteads
        EXPECT_EQ(o.layer, barrier) << o.name;
        EXPECT_EQ(data->parentBarrier.Get(), &o);
        // A Slope child counts towards the minimum, so an obstacle with a ramp needs no box of its
        // own.
        EXPECT_GE(CountByType(o, "BoxCollider") + (o.transform.Find("Slope") ? 1 : 0), 1) << o.name;
        EXPECT_GE(CountByType(o, "MeshRenderer"), 1) << o.name;
        if (Transform* slope = o.transform.Find("Slope")) {
          auto* slopeData = slope->gameObject().GetComponent<BarrierInformation>();
          ASSERT_NE(slopeData, nullptr);
          // The slope's data names the whole obstacle as its parent, the same one the body names,
          // so either part leads to the same object.
          EXPECT_EQ(slopeData->parentBarrier.Get(), &o);
        }
        // Only obstacles that move must have lights; standing ones may go without.
        if (auto* b = o.GetComponent<BarrierController>(); b && b->speedMove != 0) {
          EXPECT_TRUE(b->listLights) << o.name;
        }
      }
    }
    for (const ObstacleDef& o : def.obstacles) {
      // An obstacle is in one of three groups, depending on whether it is fixed or an instead, so
      // the search goes through them all.
      bool found = false;
      for (const char* group : {"Displays", "Insteads", "Fixed"})
        for (Transform* t : root->transform.Find(group)->Children()) {
          const Vector3 p = t->LocalPosition();
          // Lanes are 5 apart, so lane 1 is at x = 5. The content gives an obstacle's near end
          // from the segment's start, while the object stands at its own middle, measured from the
          // segment's middle: with a segment of 100, an obstacle at 40 that is 20 long stands at
          // 40 + 10 - 50 = 0.
          found |= std::fabs(p.x - 5.f * static_cast<float>(o.lane)) < 1e-4f &&
                   std::fabs(p.z - (o.z + 0.5f * o.length - 0.5f * def.length)) < 1e-4f;
        }
      EXPECT_TRUE(found) << "obstacle at " << o.at.Where();
    }
    // Pickups can be touched: each carries a trigger.
    for (ItemInformation* item : root->GetComponentsInChildren<ItemInformation>(true)) {
      // The search is made with true, so pickups that are inactive at this point are checked too.
      const Collider* c = item->gameObject().GetComponent<Collider>();
      ASSERT_NE(c, nullptr) << item->gameObject().name;
      EXPECT_TRUE(c->IsTrigger());
    }
    if (def.scenery) {
      EXPECT_TRUE(info->objectTwoSide) << "side scenery";
    }
    // Each instance is removed, and a step run, before the next kind is built, so that the kinds
    // do not pile up in one world.
    Destroy(root);
    engine.Step(1.f / 60.f);
  }
}

}  // namespace
}  // namespace zk::test

/*
 * Checks raycasts, sphere overlaps and collider bounds against positions small enough to work out
 * by hand. QueryScene builds the same stack, barrier and trigger before a test runs, and the tests
 * then ask the static Physics functions and compare names, points and distances. The engine is not
 * stepped here, so answers have to follow transforms, layers and collider switches as they stand
 * at the moment of the call. The bounds test uses plain PhysicsScene and starts without the stack.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsScene.h"
#include "platform/Layers.h"

namespace zk::test {
namespace {

// Three 1-unit boxes stacked on the ground layer, an obstacle on the barrier layer
// beside them, and a trigger above.
class QueryScene : public PhysicsScene {
 protected:
  GameObject *bottom = nullptr, *middle = nullptr, *top = nullptr, *barrier = nullptr, *trigger = nullptr;
  // NameToLayer gives a layer index, the form GameObject::layer takes. Queries take a bit mask
  // instead, which the tests get from GetMask; the two must not be mixed up.
  const int terrain = LayerMask::NameToLayer("KVL-Terrain");
  const int barrierLayer = LayerMask::NameToLayer("KVL-Barrier");

  void SetUp() override {
    // Centres half a unit up make the faces meet: Bottom spans y 0 to 1, Middle 1 to 2, Top 2 to
    // 3. The expected distances below depend on this.
    bottom = StaticBox("Bottom", {0, 0.5f, 0}, {1, 1, 1});
    middle = StaticBox("Middle", {0, 1.5f, 0}, {1, 1, 1});
    top = StaticBox("Top", {0, 2.5f, 0}, {1, 1, 1});
    for (GameObject* o : {bottom, middle, top}) o->layer = terrain;
    barrier = StaticBox("Barrier", {3, 0.5f, 0}, {1, 1, 1});
    barrier->layer = barrierLayer;
    // The coin spans y 4 to 5, leaving a gap of 1 above the stack, and keeps the layer it was
    // created with, so a terrain mask leaves it out.
    trigger = StaticBox("Coin", {0, 4.5f, 0}, {1, 1, 1});
    trigger->GetComponent<Collider>()->SetIsTrigger(true);
  }
};

TEST_F(QueryScene, RayDownOverAStackHitsTheTopAndAllHitsReportEachNearestFirst) {
  RaycastHit hit;
  // Ignoring triggers lets the ray pass the coin. It starts at y = 10 and meets Top's upper face
  // at y = 3, hence the distance of 7.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down(), hit, Mathf::Infinity,
                               Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject().name, "Top");
  EXPECT_NEAR(hit.point.y, 3, 1e-4f);
  EXPECT_NEAR(hit.distance, 7, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  EXPECT_EQ(hit.transform, &top->transform);

  // With the default arguments triggers count, so the coin joins the three boxes. The upper faces
  // lie at y = 5, 3, 2 and 1, which gives the order.
  std::vector<RaycastHit> all = Physics::RaycastAll({0, 10, 0}, Vector3::Down());
  // Must stop the test on a wrong size: the loop indexes the four names in order, and all[3] is
  // read afterwards.
  ASSERT_EQ(all.size(), 4u);
  const char* order[] = {"Coin", "Top", "Middle", "Bottom"};
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].collider->gameObject().name, order[i]);
  EXPECT_NEAR(all[3].point.y, 1, 1e-4f) << "each collider is reported where the ray enters it";
}

TEST_F(QueryScene, LayerMasksTriggerSettingsAndLengthDecideWhatARayHits) {
  struct Case {
    std::string name;
    Vector3 origin, direction;
    float maxDistance;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
  };
  const uint32_t terrainMask = LayerMask::GetMask({"KVL-Terrain"});
  const uint32_t barrierMask = LayerMask::GetMask({"KVL-Barrier"});
  const auto useGlobal = QueryTriggerInteraction::UseGlobal;
  const float inf = Mathf::Infinity;
  // The coin's upper face is 5 below an origin at y = 10, so a length of 4.9 misses and 5.1 hits.
  // The barrier ray would meet Bottom at x = -0.5 before the barrier at x = 2.5 if the mask did
  // not rule it out. An origin at y = 1.5 lies inside Middle, so the next box in the ray's
  // direction is expected.
  const Case cases[] = {
      {"triggers count by default",
       {0, 10, 0},
       {0, -1, 0},
       inf,
       Physics::DefaultRaycastLayers,
       useGlobal,
       "Coin"},
      {"triggers can be skipped",
       {0, 10, 0},
       {0, -1, 0},
       inf,
       Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::Ignore,
       "Top"},
      {"a mask of the ground skips the default layer",
       {0, 10, 0},
       {0, -1, 0},
       inf,
       terrainMask,
       useGlobal,
       "Top"},
      {"a mask of barriers skips the ground",
       {-5, 0.5f, 0},
       {1, 0, 0},
       inf,
       barrierMask,
       useGlobal,
       "Barrier"},
      {"an empty mask hits nothing", {0, 10, 0}, {0, -1, 0}, inf, 0, useGlobal, nullptr},
      {"too short to arrive",
       {0, 10, 0},
       {0, -1, 0},
       4.9f,
       Physics::DefaultRaycastLayers,
       useGlobal,
       nullptr},
      {"long enough", {0, 10, 0}, {0, -1, 0}, 5.1f, Physics::DefaultRaycastLayers, useGlobal, "Coin"},
      {"a long direction is normalised",
       {0, 10, 0},
       {0, -50, 0},
       5.1f,
       Physics::DefaultRaycastLayers,
       useGlobal,
       "Coin"},
      {"a ray from inside skips that collider",
       {0, 1.5f, 0},
       {0, -1, 0},
       inf,
       Physics::DefaultRaycastLayers,
       useGlobal,
       "Bottom"},
      {"upwards from inside the stack", {0, 1.5f, 0}, {0, 1, 0}, inf, terrainMask, useGlobal, "Top"},
      {"a zero direction hits nothing",
       {0, 10, 0},
       {0, 0, 0},
       inf,
       Physics::DefaultRaycastLayers,
       useGlobal,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    bool got = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(got, c.expected != nullptr);
    // After a miss the hit holds nothing to compare, and c.expected is null.
    if (got) {
      EXPECT_EQ(hit.collider->gameObject().name, c.expected);
    }
    // The overload without a hit result has to agree with the one above for the same arguments.
    EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers), got);
  }
}

TEST_F(QueryScene, IgnoreRaycastLayerIsOutsideTheDefaultRayLayers) {
  top->layer = LayerMask::NameToLayer("Ignore Raycast");
  RaycastHit hit;
  // The ray starts at y = 4, on the coin's lower face, and points away from it, so the coin is not
  // expected although triggers count here.
  ASSERT_TRUE(Physics::Raycast({0, 4, 0}, Vector3::Down(), hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Middle");
  ASSERT_TRUE(Physics::Raycast({0, 4, 0}, Vector3::Down(), hit, Mathf::Infinity, Physics::AllLayers));
  EXPECT_EQ(hit.collider->gameObject().name, "Top");
}

TEST_F(QueryScene, OverlapSphereFindsCollidersWithinTheRadiusOnly) {
  // Sorts the names so that the expectations do not depend on the order in which colliders are
  // returned.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name);
    std::sort(out.begin(), out.end());
    return out;
  };
  // From (0.1, 0.5, 0): the top box is 1.5 away, the barrier's near face (x = 2.5) 2.4.
  EXPECT_EQ(names(Physics::OverlapSphere({0.1f, 0.5f, 0}, 1.4f)),
            (std::vector<std::string>{"Bottom", "Middle"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0.1f, 0.5f, 0}, 2.3f)),
            (std::vector<std::string>{"Bottom", "Middle", "Top"}));
  // The coin's lower face at y = 4 is 3.5 away, so it stays out even at this radius.
  EXPECT_EQ(names(Physics::OverlapSphere({0.1f, 0.5f, 0}, 2.5f)),
            (std::vector<std::string>{"Barrier", "Bottom", "Middle", "Top"}));
  // A radius of 15 reaches everything in the scene; the mask alone narrows the result to the
  // barrier.
  EXPECT_EQ(names(Physics::OverlapSphere({0.1f, 0.5f, 0}, 15, LayerMask::GetMask({"KVL-Barrier"}))),
            (std::vector<std::string>{"Barrier"}));
  // The centre lies inside the coin, while Top ends 1.2 below it, far beyond the radius of 0.1.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 4.2f, 0}, 0.1f)), (std::vector<std::string>{"Coin"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 4.2f, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore)
                  .empty());
}

TEST_F(QueryScene, QueriesSeeObjectsMovedSinceTheLastStep) {
  // Top now spans y 7.5 to 8.5 and holds the ray's origin at 7.9, so it is skipped. A query using
  // its old place would report Top at y = 3 instead of Middle.
  top->transform.SetPosition({0, 8, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 7.9f, 0}, Vector3::Down(), hit, Mathf::Infinity,
                               Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject().name, "Middle");
  middle->GetComponent<Collider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 7.9f, 0}, Vector3::Down(), hit, Mathf::Infinity,
                               Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject().name, "Bottom");
  // Nothing is left to hit: Top still surrounds the origin, Middle is disabled, the coin is
  // ignored as a trigger and the barrier stands off to the side.
  bottom->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 7.9f, 0}, Vector3::Down(), hit, Mathf::Infinity,
                                Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsScene, BoundsFollowTheTransformAndAreEmptyWhenDisabled) {
  GameObject* parent = engine.CreateObject("Parent");
  // The parent's scale stretches the child's offset as well as its size: local x = 1 becomes world
  // x = 2, and a width of 1 becomes 2.
  parent->transform.SetLocalScale({2, 1, 1});
  GameObject* box = StaticBox("Box", {1, 0, 0}, {1, 2, 1}, &parent->transform);
  auto* collider = box->GetComponent<BoxCollider>();
  // The centre offset lifts the box by 1, so its bounds run from x 1 to 3 and y 0 to 2. The two
  // Contains checks below fall just within and just beyond x = 3.
  collider->SetCenter({0, 1, 0});
  Bounds b = collider->GetBounds();
  EXPECT_NEAR(b.center.x, 2, 1e-5f);
  EXPECT_NEAR(b.center.y, 1, 1e-5f);
  EXPECT_NEAR(b.Size().x, 2, 1e-5f);
  EXPECT_NEAR(b.Size().y, 2, 1e-5f);
  EXPECT_TRUE(b.Contains({2.9f, 1.9f, 0.4f}));
  EXPECT_FALSE(b.Contains({3.1f, 1, 0}));

  // Turned 90 degrees about z the box lies on its side.
  box->transform.SetLocalEulerAngles({0, 0, 90});
  b = collider->GetBounds();
  // The box's height of 2 now lies along the parent's x and is doubled to 4, while its width of 1
  // stands along y, which is not scaled.
  EXPECT_NEAR(b.Size().x, 4, 1e-4f);
  EXPECT_NEAR(b.Size().y, 1, 1e-4f);

  collider->SetEnabled(false);
  b = collider->GetBounds();
  EXPECT_EQ(b.Size(), Vector3{});
  EXPECT_FALSE(b.Contains({2, 1, 0}));
}

}  // namespace
}  // namespace zk::test

/*
 * Checks which contacts the physics world reports, to whom, in what order and with what data.
 * ContactLog components record the callbacks as entries, and the tests count them or look up the
 * latest one by kind and by the other object's name. Many scenes keep the runner in place and
 * slide the world towards negative z, so they also check that a moving floor neither drags the
 * runner nor breaks its contact. Landings come first, then side hits, resized colliders, sliding
 * floors, the rules for pairs and colliders that leave and return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PhysicsScene.h"

namespace zk::test {
namespace {

// Contact point in the local space of the runner's collider object, as the game classifies it.
Vector3 LocalPoint(const BuiltBody& r, const ContactLog::Entry& e) {
  // Needs an entry with at least one contact, so callers assert that contacts is not empty first.
  return r.colliderObject->transform.InverseTransformPoint(e.contacts.back().point);
}

TEST_F(PhysicsScene, FallingBodyLandsWithOneContactBeginFromBelow) {
  GameObject* floor = StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  auto* floorLog = floor->AddComponent<ContactLog>();
  BuiltBody r = Body("Runner", {0, 3, 0}, {1, 2, 1});
  Steps(100);

  EXPECT_EQ(r.log->Count("enter"), 1);
  EXPECT_EQ(r.log->Count("exit"), 0);
  const ContactLog::Entry* e = r.log->Last("enter", "Floor");
  ASSERT_TRUE(e);
  ASSERT_FALSE(e->contacts.empty());
  // The collider is two units high around its own origin, so its underside is at local y -1.
  // Anything below -0.4 counts as a hit from below.
  EXPECT_LT(LocalPoint(r, *e).y, -0.4f);
  EXPECT_GT(e->contacts.back().normal.y, 0.99f);
  EXPECT_GT(e->relativeVelocity.y, 1.f) << "the floor comes up at the falling body";
  // The static side hears of it too, with the normal pointing at itself.
  ASSERT_EQ(floorLog->Count("enter", "RunnerCollider"), 1);
  // Each side gets the normal that points towards itself, so the floor sees the runner's upward
  // normal reversed.
  EXPECT_LT(floorLog->Last("enter")->contacts.back().normal.y, -0.99f);
  // The root sits at the runner's feet, with the collider's centre one unit above it, so standing
  // on the floor means y 0.
  EXPECT_NEAR(r.root->transform.Position().y, 0, 0.05f);
}

TEST(Contacts, ContactPointLiesOnTheSideThatWasHit) {
  struct Case {
    std::string name;
    bool capsule;
    Vector3 bodyVelocity;  // the body moves into a still wall...
    Vector3 wallStart;
    float wallStepZ;  // ...or the wall slides at the body, as the track does
    int side;         // +1 right (local x > 0.05), -1 left, 0 front (|x| <= 0.05, z > 0)
  };
  const Case cases[] = {
      {"box moving right", false, {3, 0, 0}, {2.5f, 1, 0}, 0, +1},
      {"box moving left", false, {-3, 0, 0}, {-2.5f, 1, 0}, 0, -1},
      {"capsule moving right", true, {3, 0, 0}, {2.5f, 1, 0}, 0, +1},
      {"capsule meets a wall from the front", true, {}, {0, 1, 4}, -0.2f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneBuilder s;
    GameObject* wall = s.StaticBox("Wall", c.wallStart, {1, 4, 1});
    BuiltBody r = s.Body("Runner", {0, 0, 0}, {1, 2, 1}, c.capsule);
    // There is no floor in this scene; without gravity the runner stays level and the wall is the
    // only thing it can touch.
    r.body->SetUseGravity(false);
    r.body->SetVelocity(c.bodyVelocity);
    // Stops at the first contact, so the point is read as the hit begins. 40 steps are enough for
    // both kinds: the runner closes a gap of 1.5 at 0.06 a step in about 25, and the sliding wall
    // closes 3 at 0.2 a step in about 15.
    for (int i = 0; i < 40 && !r.log->Count("enter"); ++i) s.Slide(wall, c.wallStepZ, 1);
    const ContactLog::Entry* e = r.log->Last("enter", "Wall");
    ASSERT_TRUE(e);
    ASSERT_FALSE(e->contacts.empty());
    Vector3 local = LocalPoint(r, *e);
    // Box against box touches at the corners of the shared face, so only a capsule's
    // point tells a side hit from one below; the side itself is right for both.
    if (c.capsule) {
      EXPECT_GT(local.y, -0.4f) << "not a contact from below";
    }
    if (c.side > 0) {
      EXPECT_GT(local.x, 0.05f);
    } else if (c.side < 0) {
      EXPECT_LT(local.x, -0.05f);
    } else {
      EXPECT_LE(std::fabs(local.x), 0.05f);
      EXPECT_GT(local.z, 0.f);
    }
  }
}

TEST_F(PhysicsScene, LeavingALedgeReportsContactEndThenTheLandingBelow) {
  GameObject* ledge = StaticBox("Ledge", {0, -0.5f, 0}, {4, 1, 2});
  StaticBox("Lower", {0, -3.5f, 0}, {10, 1, 40});
  BuiltBody r = Body("Runner", {0, 0.2f, 0}, {1, 2, 1});
  Steps(30);
  ASSERT_EQ(r.log->Count("enter", "Ledge"), 1);
  // The ledge reaches to z 1 and leaves the runner's footprint, which ends at -0.5, after about 8
  // steps. The drop of 3 units then takes about 0.8 s, and the remaining 52 steps give just over 1
  // s.
  Slide(ledge, -0.2f, 60);
  EXPECT_EQ(r.log->Count("exit", "Ledge"), 1);
  EXPECT_EQ(r.log->Count("enter", "Lower"), 1);
  // The exit comes before the landing below.
  auto exitAt = std::find_if(r.log->entries.begin(), r.log->entries.end(),
                             [](const ContactLog::Entry& e) { return e.kind == "exit"; });
  auto landAt = std::find_if(r.log->entries.begin(), r.log->entries.end(),
                             [](const ContactLog::Entry& e) { return e.other == "Lower"; });
  // Both iterators point into the same vector and callbacks are appended as they come, so the
  // smaller iterator is the earlier event.
  EXPECT_LT(exitAt, landAt);
  EXPECT_NEAR(r.root->transform.Position().y, -3, 0.05f);
  // The ledge travelled 12 units towards negative z, and friction must not have carried the runner
  // with it.
  EXPECT_NEAR(r.root->transform.Position().z, 0, 0.01f);
}

TEST(Contacts, RescaledColliderPassesWhereTheFullOneHits) {
  // The bar covers heights 1.2 to 1.8: a standing runner reaches 2 and hits it, a rolling one
  // reaches 1 and passes. The post covers x 0.6 to 0.8: the normal half width of 0.4 misses it,
  // and the doubled one of 0.8 reaches it.
  struct Case {
    std::string name;
    Vector3 colliderScale, colliderPosition;  // the collider child's local placement after the change
    Vector3 obstaclePosition, obstacleSize;
    bool hits;
  };
  // The runner's box is 0.8 x 2 x 0.8 on a child at local y 1.
  const Case cases[] = {
      {"standing hits a bar at head height", {1, 1, 1}, {0, 1, 0}, {0, 1.5f, 6}, {4, 0.6f, 0.4f}, true},
      {"rolling (half height) passes under it",
       {1, 0.5f, 1},
       {0, 0.5f, 0},
       {0, 1.5f, 6},
       {4, 0.6f, 0.4f},
       false},
      {"running misses a post beside it", {1, 1, 1}, {0, 1, 0}, {0.7f, 1, 6}, {0.2f, 2, 0.4f}, false},
      {"flying (double width) hits that post", {2, 1, 1}, {0, 1, 0}, {0.7f, 1, 6}, {0.2f, 2, 0.4f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneBuilder s;
    s.StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 60});
    GameObject* obstacle = s.StaticBox("Obstacle", c.obstaclePosition, c.obstacleSize);
    BuiltBody r = s.Body("Runner", {0, 0.1f, 0}, {0.8f, 2, 0.8f});
    s.Steps(30);
    ASSERT_EQ(r.log->Count("enter", "Floor"), 1);
    r.colliderObject->transform.SetLocalScale(c.colliderScale);
    // Scaling works around the collider's centre, so the position has to change with it. At half
    // height and still at y 1 the box would span 0.5 to 1.5, off the floor and into the bar; at y
    // 0.5 it spans 0 to 1. Both changes come before the next step, so the physics does not see the
    // state between them.
    r.colliderObject->transform.SetLocalPosition(c.colliderPosition);
    // 60 steps of 0.2 take the obstacle from z 6 to -6, right past the runner.
    s.Slide(obstacle, -0.2f, 60);
    EXPECT_EQ(r.log->Count("enter", "Obstacle") > 0, c.hits);
    if (!c.hits) {
      EXPECT_EQ(r.log->Count("exit", "Floor"), 0) << "resizing the collider must not break the floor contact";
      EXPECT_NEAR(r.root->transform.Position().z, 0, 0.01f);
    }
  }
}

TEST(Contacts, BodyOnAFloorSlidingTowardsNegativeZIsNotDraggedAlong) {
  enum class Floor { StaticCollider, KinematicBody, ChainOfSegments };
  struct Case {
    std::string name;
    Floor floor;
    bool capsule;
  };
  const Case cases[] = {
      {"static collider moved by its transform", Floor::StaticCollider, false},
      {"kinematic body moved by its transform", Floor::KinematicBody, false},
      {"chain of segments, box runner over the seams", Floor::ChainOfSegments, false},
      {"chain of segments, capsule runner over the seams", Floor::ChainOfSegments, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneBuilder s;
    std::vector<GameObject*> moving;
    if (c.floor == Floor::ChainOfSegments) {
      GameObject* track = s.engine.CreateObject("Track");
      // Twelve segments of length 10 cover z -10 to 110. After 300 steps of 0.3, which is 90
      // units, they still reach to z 20, so the runner has floor under it to the end. A seam
      // passes beneath it about every 33 steps.
      for (int i = 0; i < 12; ++i)
        moving.push_back(s.StaticBox("Segment", {0, -0.5f, 10.f * i - 5}, {6, 1, 10}, &track->transform));
    } else {
      moving.push_back(s.StaticBox("Floor", {0, -0.5f, 40}, {6, 1, 100}));
      if (c.floor == Floor::KinematicBody) moving.back()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    BuiltBody r = s.Body("Runner", {0, 0.05f, 0}, {1, 2, 1}, c.capsule);
    s.Steps(20);
    float lowest = 0;
    for (int step = 0; step < 300; ++step) {
      // Every segment moves before the step runs; stepping in between would open gaps and overlaps
      // at the seams.
      for (GameObject* m : moving)
        m->transform.SetLocalPosition(m->transform.LocalPosition() + Vector3{0, 0, -0.3f});
      s.Steps(1);
      // Kept for each step, because a short dip at a seam could be made good again before the
      // final position is read.
      lowest = std::min(lowest, r.root->transform.Position().y);
    }
    Vector3 p = r.root->transform.Position();
    EXPECT_NEAR(p.z, 0, 0.01f);
    EXPECT_NEAR(p.x, 0, 0.01f);
    EXPECT_GT(lowest, -0.05f) << "the runner sank into or fell off the floor";
    EXPECT_LT(p.y, 0.05f);
  }
}

// Two rules cover the table. A collision is reported when neither side is a trigger and at least
// one body is dynamic. A trigger event is reported when one side is a trigger and at least one
// side has a Rigidbody, which may be kinematic.
TEST(Contacts, PairsReportAsTheirBodiesAllow) {
  enum class Kind { Static, StaticTrigger, Kinematic, KinematicTrigger, Dynamic };
  struct Case {
    std::string name;
    Kind mover, target;
    bool collisions, triggers;
  };
  const Case cases[] = {
      {"static meets static", Kind::Static, Kind::Static, false, false},
      {"kinematic meets static", Kind::Kinematic, Kind::Static, false, false},
      {"kinematic meets kinematic", Kind::Kinematic, Kind::Kinematic, false, false},
      {"kinematic meets dynamic", Kind::Kinematic, Kind::Dynamic, true, false},
      {"dynamic meets static", Kind::Dynamic, Kind::Static, true, false},
      {"dynamic meets kinematic", Kind::Dynamic, Kind::Kinematic, true, false},
      {"static trigger meets static", Kind::StaticTrigger, Kind::Static, false, false},
      {"static trigger meets kinematic", Kind::StaticTrigger, Kind::Kinematic, false, true},
      {"static trigger meets dynamic", Kind::StaticTrigger, Kind::Dynamic, false, true},
      {"kinematic trigger meets static", Kind::KinematicTrigger, Kind::Static, false, true},
  };
  auto make = [](SceneBuilder& s, Kind k, const std::string& name, Vector3 at) {
    GameObject* o = s.StaticBox(name, at, {1, 1, 1});
    if (k == Kind::StaticTrigger || k == Kind::KinematicTrigger)
      o->GetComponent<Collider>()->SetIsTrigger(true);
    if (k == Kind::Kinematic || k == Kind::KinematicTrigger || k == Kind::Dynamic) {
      auto* b = o->AddComponent<Rigidbody>();
      // Without gravity a dynamic object stays in line with the other one; there is no floor here
      // to hold it.
      b->SetUseGravity(false);
      b->SetIsKinematic(k != Kind::Dynamic);
    }
    // The log sits on the same object as the collider and any body, so its transform also serves
    // to move the object.
    return o->AddComponent<ContactLog>();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneBuilder s;
    ContactLog* a = make(s, c.mover, "A", {-3, 0, 0});
    ContactLog* b = make(s, c.target, "B", {0, 0, 0});
    // 30 moves of 0.2 carry A from x -3 to 3, through the place where B starts. The unit boxes
    // first touch after about 10.
    for (int i = 0; i < 30; ++i) {
      a->transform().SetPosition(a->transform().Position() + Vector3{0.2f, 0, 0});
      s.Steps(1);
    }
    // Only whether a callback came matters, not how many, since a pushed pair may part and touch
    // again. Both sides have to agree.
    EXPECT_EQ(a->Count("enter") > 0, c.collisions);
    EXPECT_EQ(b->Count("enter") > 0, c.collisions);
    EXPECT_EQ(a->Count("trigger-enter") > 0, c.triggers);
    EXPECT_EQ(b->Count("trigger-enter") > 0, c.triggers);
  }
}

TEST_F(PhysicsScene, CallbacksReachTheBodyObjectAndOnlyActiveEnabledBehaviours) {
  StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  BuiltBody r = Body("Runner", {0, 1, 0}, {1, 2, 1});
  // The collider is on a child of the body's object. The log on the root and this one on the child
  // must both hear of the same landing.
  auto* childLog = r.colliderObject->AddComponent<ContactLog>();
  auto* disabledLog = r.root->AddComponent<ContactLog>();
  // Disabled before the first step, so not even the landing may reach it.
  disabledLog->SetEnabled(false);
  Steps(60);
  EXPECT_EQ(r.log->Count("enter", "Floor"), 1);
  EXPECT_EQ(childLog->Count("enter", "Floor"), 1);
  EXPECT_TRUE(disabledLog->entries.empty());
}

TEST(Contacts, ACollidersLeavingTheWorldEndsItsContacts) {
  enum class Action { DisableCollider, DeactivateObject, DestroyObject };
  struct Case {
    std::string name;
    Action action;
    bool exitReported;  // nothing is left to name once the floor is destroyed
  };
  const Case cases[] = {
      {"collider disabled", Action::DisableCollider, true},
      {"object deactivated", Action::DeactivateObject, true},
      {"object destroyed", Action::DestroyObject, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneBuilder s;
    GameObject* floor = s.StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    BuiltBody r = s.Body("Runner", {0, 0.1f, 0}, {1, 2, 1});
    s.Steps(20);
    ASSERT_EQ(r.log->Count("enter", "Floor"), 1);
    switch (c.action) {
      case Action::DisableCollider: floor->GetComponent<Collider>()->SetEnabled(false); break;
      // Deactivating takes the whole object out of the world, while the case above switches off
      // just its collider; the runner must see the same end of contact.
      case Action::DeactivateObject: floor->SetActive(false); break;
      // The floor pointer must not be used after this, which is why the checks below go by name or
      // by the runner.
      case Action::DestroyObject: s.engine.Destroy(floor); break;
    }
    s.Steps(30);
    EXPECT_EQ(r.log->Count("exit", "Floor"), c.exitReported ? 1 : 0);
    // 30 steps are 0.6 s, time for a fall of about 1.8, so -0.5 is reached with plenty to spare.
    EXPECT_LT(r.root->transform.Position().y, -0.5f) << "the runner falls where the floor was";
    // Queries must forget the floor as well. The ray runs down through the place it had, and may
    // still hit the falling runner.
    for (const RaycastHit& h : Physics::RaycastAll({0, 5, 0}, Vector3::Down(), 20))
      EXPECT_NE(h.collider->gameObject().name, "Floor");
  }
}

TEST(Contacts, ReenabledColliderTouchesAgain) {
  SceneBuilder s;
  GameObject* floor = s.StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  BuiltBody r = s.Body("Runner", {0, 0.1f, 0}, {1, 2, 1});
  // For these five steps the runner hovers 0.1 above the floor, so the first contact begins only
  // when gravity is switched on.
  r.body->SetUseGravity(false);
  s.Steps(5);
  r.body->SetUseGravity(true);
  s.Steps(20);
  floor->SetActive(false);
  // Gravity off and velocity cleared hold the runner in place while the floor is away, so the
  // floor returns beneath it and not around or above it.
  r.body->SetUseGravity(false);
  r.body->SetVelocity({});
  // The world has to step while the floor is inactive for the end of the contact to be reported
  // before the floor comes back.
  s.Steps(2);
  floor->SetActive(true);
  r.body->SetUseGravity(true);
  s.Steps(20);
  // One landing before the floor went and one after it returned, with a single exit between them.
  EXPECT_EQ(r.log->Count("enter", "Floor"), 2);
  EXPECT_EQ(r.log->Count("exit", "Floor"), 1);
}

}  // namespace
}  // namespace zk::test

/*
 * Drops 2D panels onto a floor and checks where they come to rest, how a column closes a gap,
 * which bodies ignore each other, and how body type, gravity scale and friction change the motion.
 * The fixture installs a 2D world and puts a floor under a holder; tests add bodies, run fixed
 * steps and read local positions. Bodies are expected to collide only with those under the same
 * holder, so the parent given to a panel matters as much as its place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace zk::test {
namespace {

// A holder of countdown panels (200 x 60) with a floor whose top is at y = -30,
// so that row k of a settled column has its centre at y = 60 k.
class PanelColumn : public ::testing::Test {
 protected:
  // Declaration order matters: the world and the holder are both made from the engine, so it has
  // to be constructed first.
  Engine engine;
  Physics2DWorld& world = Physics2D::Install(engine);
  GameObject* holder = engine.CreateObject("ContainMesItems");

  void SetUp() override {
    GameObject* floor = engine.CreateObject("Floor", &holder->transform);
    floor->transform.SetLocalPosition({0, -40, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({1200, 20});
  }

  // Without a parent the panel joins the holder that has the floor. Its 60 height puts its lower
  // edge at -30 when its centre is at y = 0, just touching the floor.
  Rigidbody2D* Panel(float x, float y, Transform* parent = nullptr) {
    GameObject* o = engine.CreateObject("Panel", parent ? parent : &holder->transform);
    o->transform.SetLocalPosition({x, y, 0});
    o->AddComponent<BoxCollider2D>()->SetSize({200, 60});
    auto* b = o->AddComponent<Rigidbody2D>();
    // Pushed once, on creation. Gravity of 9.81 alone would move a panel only about 44 units in
    // 150 steps of 0.02 s, so the fall from y = 500 to 120 relies on this push.
    b->AddForce({1, -7000});
    return b;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(engine.FixedDeltaTime());
  }
  static float Y(const Rigidbody2D* b) { return b->transform().LocalPosition().y; }
};

TEST_F(PanelColumn, PushedPanelsSettleTouchingWithoutJitter) {
  // The panels start apart, with gaps between them, and have to close up to y = 0, 60 and 120.
  std::vector<Rigidbody2D*> panels = {Panel(-490, 150), Panel(-490, 320), Panel(-490, 500)};
  Steps(150);
  for (size_t k = 0; k < panels.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Y(panels[k]), 60.f * k, 1e-3f);
    EXPECT_NEAR(panels[k]->transform().LocalPosition().x, -490, 0.05f) << "friction holds the sideways push";
    EXPECT_EQ(panels[k]->Velocity().y, 0);
  }
  std::vector<Vector3> settled;
  for (Rigidbody2D* p : panels) settled.push_back(p->transform().LocalPosition());
  Steps(200);
  // Compared exactly, not within a tolerance: a settled panel may not drift at all during 200 more
  // steps.
  for (size_t k = 0; k < panels.size(); ++k) EXPECT_EQ(panels[k]->transform().LocalPosition(), settled[k]);
}

TEST_F(PanelColumn, WhenAPanelGoesTheOnesAboveItFallIntoItsPlace) {
  Rigidbody2D* bottom = Panel(250, 0);
  Rigidbody2D* middle = Panel(250, 60);
  Rigidbody2D* top = Panel(250, 120);
  Steps(20);
  ASSERT_NEAR(Y(top), 120, 1e-3f);
  // The middle pointer must not be used from here on; the checks read just the two panels that
  // remain.
  engine.Destroy(&middle->gameObject());
  top->AddForce({1, -7000});
  Steps(40);
  EXPECT_NEAR(Y(bottom), 0, 1e-3f);
  EXPECT_NEAR(Y(top), 60, 1e-3f);
}

TEST_F(PanelColumn, ColumnsAndHoldersKeepToThemselves) {
  // Two columns whose edges touch, and a panel of another holder at the same place.
  Rigidbody2D* left = Panel(-100, 100);
  // The left panel spans x -200 to 0 and this one 0 to 200. Sharing an edge must not let one rest
  // on the other, so both reach the floor.
  Rigidbody2D* right = Panel(100, 200);
  GameObject* other = engine.CreateObject("OtherHolder");
  Rigidbody2D* stranger = Panel(-100, 100, &other->transform);
  Steps(200);
  EXPECT_NEAR(Y(left), 0, 1e-3f);
  EXPECT_NEAR(Y(right), 0, 1e-3f);
  EXPECT_LT(Y(stranger), -500) << "nothing under its own holder stops it";
}

TEST_F(PanelColumn, BodyKindsGravityScaleAndFriction) {
  struct Case {
    std::string name;
    RigidbodyType2D type;
    float gravityScale, friction;
    Vector2 velocity;
    Vector2 expectedMove;  // after 1 s, resting on the floor unless stated
    float tolerance;
  };
  // The friction distance is v² / (2 x friction x g) = 1 / (2 x 0.4 x 9.81) = 0.127. The kinematic
  // body starts touching the floor and still moves 50 down, so the floor does not stop it.
  const Case cases[] = {
      {"sliding panel stops by friction", RigidbodyType2D::Dynamic, 1, 0.4f, {1, 0}, {0.127f, 0}, 0.01f},
      {"frictionless panel keeps sliding", RigidbodyType2D::Dynamic, 1, 0, {1, 0}, {1, 0}, 1e-3f},
      {"no gravity floats", RigidbodyType2D::Dynamic, 0, 0.4f, {0, 0}, {0, 0}, 0},
      {"kinematic moves by its velocity only",
       RigidbodyType2D::Kinematic,
       1,
       0.4f,
       {0, -50},
       {0, -50},
       1e-3f},
      {"static never moves", RigidbodyType2D::Static, 1, 0.4f, {3, 3}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = engine.CreateObject("Body", &holder->transform);
    // The body without gravity starts well clear of the floor, so that nothing but floating can
    // keep it in place; the others start resting on it.
    o->transform.SetLocalPosition({0, c.gravityScale == 0 ? 200.f : 0.f, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({200, 60});
    box->SetFriction(c.friction);
    auto* b = o->AddComponent<Rigidbody2D>();
    b->SetBodyType(c.type);
    b->SetGravityScale(c.gravityScale);
    b->SetVelocity(c.velocity);
    Vector3 start = o->transform.LocalPosition();
    // 50 steps of 0.02 s make up the one second that expectedMove is given for.
    Steps(50);
    Vector3 end = o->transform.LocalPosition();
    EXPECT_NEAR(end.x - start.x, c.expectedMove.x, c.tolerance);
    EXPECT_NEAR(end.y - start.y, c.expectedMove.y, c.tolerance);
    // Clears the place for the next case, whose body starts at the same x.
    engine.Destroy(o);
  }
}

}  // namespace
}  // namespace zk::test

// The ground shadow under a figure: probed every frame, hidden over gaps and in
// the bonus road's flash, held under the page that shows the figure.

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "support/FreshGameState.h"
#include "track/ShadowFixed.h"

namespace zk::test {
namespace {

// Tests ShadowFixed in a small hand-built scene instead of the booted game: one ground box, one
// figure and two pages. Each test moves the figure or changes the shared Modules state, calls
// Frame to advance one fixed step, and then reads the shadow object the component made. The page
// pointers and play state in Modules are set before the first Frame.
class Shadow : public ::testing::Test {
 protected:
  Engine engine;
  ShadowFixed* shadow = nullptr;
  GameObject* figure = nullptr;
  GameObject* ground = nullptr;
  GameObject *mainGame = nullptr, *highScore = nullptr;
  // An empty object is enough, since the tests read only its position, parent, active state and
  // lifetime.
  PrefabRef blob = MakePrefab("FakeShadow", [] { return GameObject::Create("FakeShadow"); });

  void SetUp() override {
    RestoreGameState();
    Physics::Install(engine);
    {
      Engine::BuildScope build(engine);
      mainGame = engine.CreateObject("containMainGame");
      highScore = engine.CreateObject("containHighScore");
      highScore->SetActive(false);
      ground = engine.CreateObject("Ground");
      ground->transform.SetPosition({0, -0.5f, 0});
      // The box spans -2 to 2 in x and z, so a figure at x = 1 is above it and one at x = 10 is
      // above nothing.
      ground->AddComponent<BoxCollider>()->SetSize({4, 1, 4});  // top at y = 0
      figure = engine.CreateObject("Figure", &mainGame->transform);
      figure->transform.SetPosition({0, 1, 0});
      shadow = figure->AddComponent<ShadowFixed>();
      shadow->fakeShadow = blob;
    }
    Modules::containMainGame = mainGame;
    Modules::containHighScore = highScore;
    Modules::statusGame = StatusGame::play;
  }
  void Frame() { engine.Step(engine.FixedDeltaTime()); }
  // Tests the reference first, as there may be no shadow yet, and counts one under a hidden page
  // as not shown.
  bool Shown() const { return shadow->shadowShow && shadow->shadowShow->ActiveInHierarchy(); }
};

TEST_F(Shadow, FollowsTheGroundUnderTheFigureAndHidesOverAGap) {
  Frame();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(shadow->shadowShow->transform.Parent(), &mainGame->transform);
  EXPECT_NEAR(shadow->shadowShow->transform.Position().y, 0.1f, 1e-4) << "just above the ground";
  GameObject* first = shadow->shadowShow;

  figure->transform.SetPosition({1, 3, 1});  // a jump: still over the ground
  Frame();
  EXPECT_NEAR(shadow->shadowShow->transform.Position().x, 1, 1e-4);
  EXPECT_NEAR(shadow->shadowShow->transform.Position().y, 0.1f, 1e-4);

  figure->transform.SetPosition({10, 1, 0});  // over a gap
  Frame();
  EXPECT_FALSE(Shown());
  figure->transform.SetPosition({0, 49, 0});  // ground 49 below: within reach
  Frame();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(shadow->shadowShow.Get(), first) << "the same shadow comes back";
  figure->transform.SetPosition({0, 51, 0});  // beyond the probe's 50
  Frame();
  EXPECT_FALSE(Shown());
}

TEST_F(Shadow, TheBonusFlashAndTheLowestEffectLevelHideIt) {
  Frame();
  ASSERT_TRUE(Shown());
  struct Case {
    const char* name;
    StatusGame state;
    int level;
    bool shown;
  } cases[] = {
      {"bonus flash", StatusGame::bonusEffect, 0, false},
      {"back in play", StatusGame::play, 0, true},
      {"lowest effect level", StatusGame::play, 2, false},
      {"medium effect level", StatusGame::play, 1, true},
  };
  // The cases run in order on one shadow: each hiding case is followed by a showing one, so coming
  // back is tested as well.
  for (const Case& c : cases) {
    Modules::statusGame = c.state;
    Modules::reducedEffect = c.level;
    Frame();
    EXPECT_EQ(Shown(), c.shown) << c.name;
  }
}

TEST_F(Shadow, OnTheHighScorePageTheShadowLivesUnderItAndRemoveDestroysIt) {
  mainGame->SetActive(false);
  highScore->SetActive(true);
  // The figure moves to the visible page before the step; left under mainGame it would be inactive
  // with its parent.
  figure->transform.SetParent(&highScore->transform);
  Frame();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(shadow->shadowShow->transform.Parent(), &highScore->transform);

  shadow->SetActiveShadow(false);
  EXPECT_FALSE(Shown());
  // This second reference lets the test see the old object die, while shadowShow goes on to name
  // the replacement after the next frame.
  Ref<GameObject> old = shadow->shadowShow;
  shadow->RemoveShadow();
  Frame();
  EXPECT_FALSE(old) << "destroyed";
  EXPECT_TRUE(Shown()) << "a new one is made on the next frame";

  highScore->SetActive(false);
  // Taken again because the earlier object is gone. From here only old is read, since shadow
  // belongs to the figure being destroyed.
  old = shadow->shadowShow;
  engine.Destroy(figure);
  Frame();
  EXPECT_FALSE(old) << "a figure's shadow goes with the figure";
}

}  // namespace
}  // namespace zk::test

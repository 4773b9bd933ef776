#pragma once
// A runner from the shipped roster on a small fixed track of physics boxes: a
// ground slab under five lanes and whatever obstacles a test adds, sliding
// towards the runner when asked, as the track does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/RosterData.h"
#include "content/characters/Rosters.h"
#include "core/Modules.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/PlayerPrefs.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroController.h"
#include "support/FreshGameState.h"
#include "track/BarrierInformation.h"

namespace zk::test {

/// Moves its object towards -z at a fixed speed after every Update, like the track.
class Slide : public Behaviour {
 public:
  float speed = 0;

 protected:
  void LateUpdate() override {
    Vector3 p = transform().Position();
    transform().SetPosition({p.x, p.y, p.z - speed * Time::DeltaTime()});
  }
};

class RunnerTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  Engine engine;
  HeroController* hero = nullptr;
  CharacterDef def;

  void SetUp() override {
    RestoreGameState();
    AnimationSystem::Install(engine);
    Physics::Install(engine);
    Modules::ResetGame();
    Modules::gameGuide = "NO";
    Modules::distanceEnemy = 2;
    std::vector<std::string> errors;
    RosterContent roster = RosterLoader::LoadFile(RosterLoader::DefaultPath(), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    def = roster.characters.front();
    Ground(0, 0);
  }

  void TearDown() override { Modules::mainCharacter.Reset(); }

  /// A ground slab of the given top height under x0..x1 (default five lanes), 400 long.
  GameObject* Ground(float top, float centerX, float width = 26) {
    return Box("Ground", {centerX, top - 0.5f, 150}, {width, 1, 400}, "KVL-Terrain");
  }

  /// A box collider on a unit box scaled to size, so that its local y scale is its height.
  GameObject* Box(const std::string& name, Vector3 center, Vector3 size, const char* layer) {
    GameObject* o = engine.CreateObject(name);
    o->transform.SetPosition(center);
    o->transform.SetLocalScale(size);
    o->AddComponent<BoxCollider>();
    o->layer = LayerMask::NameToLayer(layer);
    return o;
  }

  /// An obstacle of the track: a box on the ground of a lane, its near end at z.
  GameObject* Obstacle(int lane, float z, Vector3 size, TypeBarrier type = TypeBarrier::normal,
                       TypeFalling fall = TypeFalling::front, float speed = 0, float bottom = 0) {
    GameObject* o =
        Box("Obstacle", {5.0f * static_cast<float>(lane), bottom + size.y * 0.5f, z + size.z * 0.5f}, size,
            "KVL-Barrier");
    auto* b = o->AddComponent<BarrierInformation>();
    b->typeBarrier = type;
    b->typeFalling = fall;
    if (speed > 0) o->AddComponent<Slide>()->speed = speed;
    return o;
  }

  /// The runner of a run, standing in the middle lane at height y.
  HeroController* Spawn(float y = 0.05f) {
    GameObject* o = engine.Instantiate(Rosters::CharacterPrefab(def));
    o->transform.SetPosition({0, y, 0});
    hero = o->GetComponent<HeroController>();
    Modules::mainCharacter = o;
    Modules::statusGame = StatusGame::play;
    hero->SetupShowMenu(0);
    hero->ReStart();
    return hero;
  }

  /// Spawns and lets the runner settle onto the ground.
  HeroController* SpawnRunning(float y = 0.05f) {
    Spawn(y);
    Frames(20);
    return hero;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  /// Steps until the condition holds or the time runs out; the seconds it took (or -1).
  template <class F>
  float Until(F done, float limit = 5) {
    for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
      if (done()) return static_cast<float>(i) * kFrame;
      engine.Step(kFrame);
    }
    return done() ? limit : -1;
  }

  Vector3 Pos() const { return hero->transform().Position(); }
  float ColliderScaleY() const { return hero->myCollider->transform.LocalScale().y; }
  std::string Playing() const { return std::string(hero->aniHero->PlayingName()); }
  bool OnGround() const { return hero->doneJumpHero && !hero->mesStartJump && !hero->checkFalling; }
};

}  // namespace zk::test

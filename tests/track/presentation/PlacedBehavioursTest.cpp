// The small world and interface behaviours where a player meets them in the booted
// game: spinning scenery, the crash burst, the power-up's closing sparkle, the
// menu props' idle wiggle, the bonus banner that hides itself and the avatar's
// wait ring.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/track/TrackGeometry.h"
#include "content/track/TrackLook.h"
#include "content/track/TrackStage.h"
#include "dialogs/AutoDisableMe.h"
#include "dialogs/CallAniRandom.h"
#include "dialogs/DisableMe.h"
#include "dialogs/MenuFixture.h"
#include "dialogs/MessageSetting.h"
#include "dialogs/RunFixture.h"
#include "i18n/AllLanguages.h"
#include "platform/Picture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "runner/HeroController.h"
#include "track/PlayParticle.h"
#include "track/RotateQuads.h"
#include "track/TrackHooks.h"

namespace zk::test {
namespace {

/// Whether a pooled sound player is playing a clip of this name.
bool Playing(const std::string& clip) {
  for (const Ref<AudioSource>& s : Modules::audioSource)
    if (s && s->IsPlaying() && s->Clip() && s->Clip()->Name() == clip) return true;
  return false;
}

/// Degrees between two rotations, and how far the turn's axis leans off z (0 = about z).
struct Turn {
  float degrees, offZ;
};
Turn Between(Quaternion from, Quaternion to) {
  const Quaternion d = Quaternion::Inverse(from) * to;
  const float w = std::fabs(d.w);
  const float s = std::sqrt(std::max(0.f, 1 - w * w));
  return {2 * std::acos(std::min(1.f, w)) * 57.29578f, s > 1e-4f ? std::hypot(d.x, d.y) / s : 0.f};
}

TEST(SceneryDecorations, EveryPlaceButTheCloudsTurnsSomethingAndNothingSweepsOverTheLanes) {
  // The outer lanes' bodies reach this far out, with a lane's width to spare.
  const float laneEdge = TrackGeometry::kLaneWidth + TrackGeometry::kBodyWidth * 0.5f + 1.f;
  std::map<std::string, int> perLook;
  for (const SegmentDef& def : TrackStage::GameContent().segments) {
    if (!def.scenery) continue;
    const TrackLook& look = LookByName(def.look);
    for (const TrackGeometry::Spinner& sp : TrackGeometry::Spinners(def, look)) {
      ++perLook[look.name];
      ASSERT_NE(sp.rotor, nullptr) << def.code;
      // The rotor turns about its z axis: its reach is the farthest corner in its xy plane.
      float reach = 0;
      for (const Shape& sh : sp.rotor->shapes)
        reach = std::max(reach, std::hypot(std::fabs(sh.center.x) + sh.size.x * 0.5f,
                                           std::fabs(sh.center.y) + sh.size.y * 0.5f));
      EXPECT_GT(std::fabs(sp.at.x) - reach, laneEdge) << def.code;
      EXPECT_LE(std::fabs(sp.at.z), def.length * 0.5f) << def.code;
      EXPECT_GT(sp.at.y - (sp.upright ? 0.f : reach), 0.f) << def.code << ": below the ground";
    }
  }
  for (const char* place : {"yard", "city", "harbour"}) EXPECT_GT(perLook[place], 0) << place;
  EXPECT_EQ(perLook["sky"] + perLook["skydusk"], 0);
}

class PlacedInRun : public InRun {
 protected:
  void TearDown() override {
    Modules::reducedEffect = 0;
    MessageSetting::ApplyReducedEffect();
    InRun::TearDown();
  }
  static std::vector<RotateQuads*> ShownSpinners() {
    return Modules::poolTerrains ? Modules::poolTerrains->GetComponentsInChildren<RotateQuads>(false)
                                 : std::vector<RotateQuads*>{};
  }
  void SetEffectLevel(int level) {
    Modules::reducedEffect = level;
    MessageSetting::ApplyReducedEffect();
  }

  /// What one frontal crash at an effect level leaves to see.
  struct Burst {
    bool thrown = false, sounded = false, removed = false;
    int mostParticles = 0;
  };
  Burst CrashAt(int level) {
    SetEffectLevel(level);
    Burst seen;
    // No input: the runner keeps to its lane until it runs into something.
    for (int i = 0; i < 60 * 60 && Modules::statusGame == StatusGame::play; ++i) engine.Step(kFrame);
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "no crash within a minute";
    GameObject* burst = engine.FindRoot("CrashBurst");
    seen.thrown = burst != nullptr;
    if (!burst) return seen;
    seen.sounded = Playing("CrashBurst");
    for (int i = 0; i < 4 * 60 && engine.FindRoot("CrashBurst"); ++i) {
      if (auto* p = engine.FindRoot("CrashBurst")->GetComponent<ParticleSystem>())
        seen.mostParticles = std::max(seen.mostParticles, p->ParticleCount());
      engine.Step(kFrame);
    }
    seen.removed = engine.FindRoot("CrashBurst") == nullptr;
    return seen;
  }

  /// A magnet's countdown cut short, as a pickup or a crash ends it, and its panel gone.
  PlayParticle* EndAPowerUp() {
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    GameObject* group = hero ? hero->effectPowerEnd.Get() : nullptr;
    if (!group) return nullptr;
    Modules::SetPanelShowItem(TypeItems::magnet, Modules::listIconItem[1]);
    Run(0.2f);
    Modules::RemoveProgress(TypeItems::magnet);
    Run(0.5f);
    return group->GetComponent<PlayParticle>();
  }
};

TEST_F(PlacedInRun, SceneryRotorsAndSignsTurnAboutTheirOwnAxisInPlay) {
  std::vector<RotateQuads*> spinners = ShownSpinners();
  ASSERT_FALSE(spinners.empty()) << "no spinning decoration on the segments in view";
  std::vector<Quaternion> before;
  for (RotateQuads* s : spinners) before.push_back(s->transform().LocalRotation());
  const long long steps = engine.FixedStepCount();
  Run(0.5f);
  const float seconds = static_cast<float>(engine.FixedStepCount() - steps) * engine.FixedDeltaTime();
  for (size_t i = 0; i < spinners.size(); ++i) {
    const Turn t = Between(before[i], spinners[i]->transform().LocalRotation());
    EXPECT_NEAR(t.degrees, std::fmod(spinners[i]->speedRotate * seconds, 360.f), 0.5f) << i;
    EXPECT_LT(t.offZ, 1e-3f) << i;
  }
}

TEST_F(PlacedInRun, SpinnersGoWithTheSceneryAtTheLowestEffectLevel) {
  ASSERT_FALSE(ShownSpinners().empty());
  SetEffectLevel(2);
  EXPECT_TRUE(ShownSpinners().empty());
  SetEffectLevel(1);
  EXPECT_FALSE(ShownSpinners().empty());
}

TEST_F(PlacedInRun, AFrontalCrashThrowsABurstWithItsSoundThatRemovesItself) {
  const Burst seen = CrashAt(0);
  ASSERT_TRUE(seen.thrown);
  EXPECT_TRUE(seen.sounded);
  EXPECT_GT(seen.mostParticles, 0);
  EXPECT_TRUE(seen.removed) << "the burst outlived its particles";
}

TEST_F(PlacedInRun, AtTheLowestEffectLevelTheCrashBurstOnlySounds) {
  const Burst seen = CrashAt(2);
  ASSERT_TRUE(seen.thrown);
  EXPECT_TRUE(seen.sounded);
  EXPECT_EQ(seen.mostParticles, 0);
  EXPECT_TRUE(seen.removed);
}

TEST_F(PlacedInRun, APowerUpRunningOutSparklesAndChimesEveryTime) {
  for (int time = 0; time < 2; ++time) {
    PlayParticle* effect = EndAPowerUp();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlay()) << "time " << time;
    EXPECT_TRUE(Playing("PowerEnd")) << "time " << time;
    Run(1.5f);
    EXPECT_FALSE(effect->IsPlay()) << "time " << time;
  }
}

TEST_F(PlacedInRun, AtTheLowestEffectLevelAPowerUpRunningOutOnlyChimes) {
  SetEffectLevel(2);
  PlayParticle* effect = EndAPowerUp();
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->IsPlay());
  EXPECT_TRUE(Playing("PowerEnd"));
}

TEST_F(PlacedInRun, TheBonusRoadBannerShowsItsLinesAndHidesItselfAtTheEndOfItsRun) {
  GameObject* banner = Modules::panelTextEffectBonus;
  ASSERT_NE(banner, nullptr);
  TrackHooks::ShowMessageBonusRoad(2);
  engine.Step(kFrame);
  ASSERT_TRUE(banner->ActiveSelf());
  EXPECT_EQ(TextOf(banner, "TextLine0"), AllLanguages::playBonus[0]);
  EXPECT_EQ(TextOf(banner, "TextLine1"), AllLanguages::playRoad[0]);
  Run(1.5f);
  EXPECT_TRUE(banner->ActiveSelf()) << "still in its run";
  Run(1.0f);
  EXPECT_FALSE(banner->ActiveSelf());
  EXPECT_NE(banner->GetComponent<DisableMe>(), nullptr) << "hidden by its own DisableMe";
}

TEST_F(PlacedInRun, TheRivalsWaitRingTurnsUntilTheAvatarArrivesThenHides) {
  GameObject* rival = Modules::panelHighScoreNow;
  ASSERT_NE(rival, nullptr);
  Modules::totalScoreNow = 1e9f;  // a target far ahead: the track's marker keeps the panel shown
  rival->SetActive(true);
  Transform* avatar = rival->transform.FindDeep("Avatar");
  Transform* ring = rival->transform.FindDeep("AvatarWait");
  ASSERT_TRUE(avatar && ring);
  ASSERT_NE(ring->gameObject().GetComponent<AutoDisableMe>(), nullptr);
  const Quaternion start = ring->LocalRotation();
  Run(0.25f);
  EXPECT_TRUE(ring->gameObject().ActiveSelf());
  EXPECT_GT(Between(start, ring->LocalRotation()).degrees, 10.f);
  avatar->gameObject().GetComponent<Image>()->SetPicture(Picture::Solid("Face", 8, 8, Color::White()));
  engine.Step(engine.FixedDeltaTime());
  EXPECT_FALSE(ring->gameObject().ActiveSelf());
}

// ---------------------------------------------------------------- on the menu

class PlacedAtMenu : public AtMenu {};

TEST_F(PlacedAtMenu, TheStockIconsWiggleNowAndThenAndStandUprightAfterLeavingTheMainScreen) {
  std::vector<Transform*> props;
  for (const char* name : {"IconKey", "IconSkis"}) {
    GameObject* o = engine.Find(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_NE(o->GetComponent<CallAniRandom>(), nullptr) << name;
    props.push_back(&o->transform);
  }
  // Its pauses last 3 to 8 s: in 20 s each prop has turned away from rest at least once.
  std::vector<bool> moved(props.size(), false);
  for (int i = 0; i < 20 * 60; ++i) {
    engine.Step(kFrame);
    for (size_t p = 0; p < props.size(); ++p)
      if (std::fabs(props[p]->LocalRotation().z) > 0.02f) moved[p] = true;
  }
  for (size_t p = 0; p < props.size(); ++p) EXPECT_TRUE(moved[p]) << props[p]->gameObject().name;

  // Leaving the main screen in the middle of a wiggle: back on it, the prop stands upright.
  Transform* key = props[0];
  for (int i = 0; i < 20 * 60 && std::fabs(key->LocalRotation().z) < 0.02f; ++i) engine.Step(kFrame);
  ASSERT_GT(std::fabs(key->LocalRotation().z), 0.02f);
  SceneOps::Show(Modules::containMainGame, false);
  Run(1);
  SceneOps::Show(Modules::containMainGame, true);
  engine.Step(kFrame);
  EXPECT_LT(std::fabs(key->LocalRotation().z), 1e-4f);
  EXPECT_NEAR(key->LocalScale().x, 1, 1e-4f);
}

}  // namespace
}  // namespace zk::test

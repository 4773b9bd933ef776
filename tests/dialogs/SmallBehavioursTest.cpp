// The small interface behaviours: debug overlay, self-hiding objects, the pool's
// visibility switch, idle animations of props and the sound on activation.

#include <gtest/gtest.h>

#include <string>

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "dialogs/AutoDisableMe.h"
#include "dialogs/CallAniRandom.h"
#include "dialogs/CheckActiveMain.h"
#include "dialogs/DebugController.h"
#include "dialogs/DisableMe.h"
#include "dialogs/PlayAudioOnEnable.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FreshGameState.h"
#include "support/PlayerInput.h"

namespace zk::test {
namespace {

// Needs no booted scene: each test builds the few objects it uses in an engine of its own. The
// Modules fields are static and outlive that engine, so SetUp restores them before each test.
class Small : public ::testing::Test {
 protected:
  Engine engine;
  void SetUp() override { RestoreGameState(); }
  void Run(float seconds) { RunFixedSteps(engine, seconds); }
  // Numbered lines joined by line breaks, with none at the end: Lines(2, 4) gives 2, 3 and 4 on
  // three lines. The numbers show which lines a clean-up kept.
  static std::string Lines(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) s += (i > from ? "\n" : "") + std::to_string(i);
    return s;
  }
};

class Debug : public Small {
 protected:
  DebugController* debug = nullptr;
  GameObject* label = nullptr;
  // Builds the overlay with its label hidden, and wires both fields before the build scope ends.
  // Tests can read the label's text all the same, since writing it does not depend on being
  // visible.
  void Build(bool checkFPS) {
    Engine::BuildScope build(engine);
    GameObject* root = engine.CreateObject("CanvasDebug");
    label = &RectTransform::CreateElement("TextDebug", &root->transform, {400, 600})->gameObject();
    label->AddComponent<Text>();
    label->SetActive(false);
    debug = root->AddComponent<DebugController>();
    debug->textDebug = label;
    debug->checkFPS = checkFPS;
  }
};

TEST_F(Debug, CleanUpKeepsTheLastThirtyLines) {
  Build(false);
  EXPECT_EQ(Modules::textDebug.Get(), label) << "shared when created";
  // Around the limit of 30: 45 lines lose the first 15, 31 lose one, 30 stay whole, and an empty
  // text stays empty.
  struct Case {
    std::string text, kept;
  } cases[] = {
      {Lines(1, 45), Lines(16, 45)},
      {Lines(1, 31), Lines(2, 31)},
      {Lines(1, 30), Lines(1, 30)},
      {"", ""},
  };
  for (const Case& c : cases) {
    SceneOps::SetText(label, c.text);
    debug->ClearText();
    EXPECT_EQ(SceneOps::GetText(label), c.kept) << "from " << c.text.size() << " characters";
  }
  // On its own every 3 s, the first time after 3 s.
  SceneOps::SetText(label, Lines(1, 45));
  // Stops 0.1 s short of the 3 s interval; the next 0.2 s carry it across, so the clean-up is
  // pinned between 2.9 s and 3.1 s.
  Run(2.9f);
  EXPECT_EQ(SceneOps::GetText(label), Lines(1, 45));
  Run(0.2f);
  EXPECT_EQ(SceneOps::GetText(label), Lines(16, 45));
  EXPECT_EQ(SceneOps::GetText(label).find("FPS"), std::string::npos) << "checkFPS off";
}

TEST_F(Debug, AppendsTheFrameRateEverySecondAndF3ShowsAndHidesIt) {
  Build(true);
  SceneOps::SetText(label, "boot");
  // One step of 0.02 s short of the first second; the two steps that follow cross it.
  Run(0.98f);
  EXPECT_EQ(SceneOps::GetText(label), "boot");
  Run(0.04f);
  const std::string text = SceneOps::GetText(label);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix. A
  // frame of 0.02 s gives 1 / 0.02 = 50 frames a second and 20 ms.
  ASSERT_EQ(text.rfind("boot\nFPS:50", 0), 0u) << text;  // frames of 0.02 s
  EXPECT_NE(text.find("\nms:20"), std::string::npos) << text;
  EXPECT_NE(text.find(" objects:"), std::string::npos) << text;
  Run(1.0f);
  // The last FPS line must also be the first one found from the end of the earlier text, so
  // exactly one was added in this second.
  EXPECT_EQ(SceneOps::GetText(label).rfind("\nFPS:"),
            SceneOps::GetText(label).find("\nFPS:", text.size() - 1))
      << "a second line a second later";

  // The text above was collected while the label was hidden, so F3 changes what is seen and not
  // what is recorded.
  EXPECT_FALSE(label->ActiveSelf()) << "off by default";
  Input& input = engine.GetInput();
  for (bool expected : {true, false}) {
    // Press and release are both posted, so the second pass of the loop is a new key press and not
    // a key still held.
    input.PostKey(KeyCode::F3, true, engine.UnscaledTime());
    input.PostKey(KeyCode::F3, false, engine.UnscaledTime() + 0.02);
    Run(0.06f);
    EXPECT_EQ(label->ActiveSelf(), expected);
  }
}

TEST_F(Small, SelfHidingObjectsHideOnAnimationEndAndWhenTheAvatarArrives) {
  DisableMe* byAnimation = nullptr;
  AutoDisableMe* indicator = nullptr;
  Image* avatar = nullptr;
  {
    Engine::BuildScope build(engine);
    byAnimation = engine.CreateObject("Banner")->AddComponent<DisableMe>();
    avatar = RectTransform::CreateElement("Avatar", nullptr, {64, 64})->gameObject().AddComponent<Image>();
    indicator = engine.CreateObject("Loading")->AddComponent<AutoDisableMe>();
    indicator->imageCheck = avatar;
  }
  // Called by name, as an animation event would do it; true means the name was found. Renaming the
  // method would break such calls without an error from the compiler.
  EXPECT_TRUE(byAnimation->CallMethod("DisableObjects"));
  EXPECT_FALSE(byAnimation->gameObject().ActiveSelf());

  Run(0.2f);
  EXPECT_TRUE(indicator->gameObject().ActiveSelf()) << "waits while the picture is absent";
  avatar->SetPicture(Picture::Solid("Avatar", 4, 4, Color::White()));
  engine.Step(0.02f);
  EXPECT_FALSE(indicator->gameObject().ActiveSelf()) << "hidden in the next physics step";
}

TEST_F(Small, ThePoolIsShownExactlyWhileTheSwitchIs) {
  GameObject *pool = nullptr, *main = nullptr;
  {
    Engine::BuildScope build(engine);
    pool = engine.CreateObject("PoolTerrains");
    main = engine.CreateObject("containMainGame");
    // The switch is a child of the main screen, so hiding or showing that screen also disables or
    // enables it, and the pool follows.
    engine.CreateObject("CheckActiveMain", &main->transform)->AddComponent<CheckActiveMain>();
  }
  // Without a pool nothing happens.
  main->SetActive(false);
  // Done while Modules::poolTerrains is still unset, so the pool keeps its state and the missing
  // reference must be tolerated.
  main->SetActive(true);
  EXPECT_TRUE(pool->ActiveSelf());
  Modules::poolTerrains = pool;
  main->SetActive(false);
  EXPECT_FALSE(pool->ActiveSelf()) << "a page covers the main screen";
  main->SetActive(true);
  EXPECT_TRUE(pool->ActiveSelf());
}

TEST_F(Small, PropsPlayTheirIdleAnimationOnlyOnTheMainScreenAndKeepRescheduling) {
  GameObject *main = nullptr, *page = nullptr, *prop = nullptr;
  CallAniRandom* idle = nullptr;
  {
    Engine::BuildScope build(engine);
    main = engine.CreateObject("containMainGame");
    page = engine.CreateObject("containShopItem");
    prop = engine.CreateObject("Prop", &main->transform);
    auto* animator = prop->AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>("Prop");
    // The controller has a single state and no transitions, so nothing uses up the trigger and it
    // can be read after the run.
    controller->AddState("Idle", nullptr, true);
    animator->SetController(controller);
    idle = prop->AddComponent<CallAniRandom>();
    idle->myAnimator = animator;
    // Equal ends take the chance out of the pause: each one lasts exactly 1 s.
    idle->timeRandom = {1, 1};
  }
  Modules::containMainGame = main;
  Animator* animator = idle->myAnimator;
  // One second at a time, half a second off the attempts at 1, 2, 3 ... s.
  auto playedIn = [&](float seconds) {
    // Reads the trigger and then resets it, so each call reports only the attempts made during its
    // own time span.
    Run(seconds);
    const bool played = animator->IsTriggerSet("TriPlay");
    animator->ResetTrigger("TriPlay");
    return played;
  };
  // This half second shifts the checks to 0.5, 1.5, 2.5 s and so on, so each later span of one
  // second holds a single attempt.
  EXPECT_FALSE(playedIn(0.5f));
  EXPECT_TRUE(playedIn(1.0f));
  EXPECT_TRUE(playedIn(1.0f)) << "and again after the next pause";

  // A page opens over the main screen, which is hidden meanwhile: a prop on that
  // page never animates, nor does one of the hidden main screen.
  main->SetActive(false);
  // The page itself is active, so the prop is too, and what holds the animation back is the hidden
  // main screen.
  prop->transform.SetParent(&page->transform);
  EXPECT_FALSE(playedIn(1.0f));
  prop->transform.SetParent(&main->transform);
  EXPECT_FALSE(playedIn(1.0f));
  // An attempt that plays nothing must still plan the next one, or the prop would stay still once
  // the main screen returns.
  EXPECT_TRUE(idle->IsInvoking("PlayAnimation")) << "but it keeps rescheduling";
  main->SetActive(true);
  EXPECT_TRUE(playedIn(1.0f));
}

TEST_F(Small, ActivationPlaysTheBonusSoundUnlessSoundsAreOff) {
  std::vector<AudioSource*> players;
  for (int i = 0; i < 2; ++i) {
    players.push_back(engine.CreateObject("AudioSource")->AddComponent<AudioSource>());
    // Added in the same order as to players, so the index in the local list is also the place in
    // the pool.
    Modules::audioSource.push_back(players.back());
  }
  Modules::audioBonusText = AudioSynth::Tone("BonusText", Waveform::Sine, 660, 1.0f);
  const AudioClipRef busy = AudioSynth::Tone("Busy", Waveform::Sine, 220, 5.0f);
  GameObject* banner = nullptr;
  {
    Engine::BuildScope build(engine);
    banner = engine.CreateObject("panelTextEffectBonus");
    // Hidden before the component is added, so building the banner is not itself an activation
    // that would play the sound.
    banner->SetActive(false);
    banner->AddComponent<PlayAudioOnEnable>();
  }
  struct Case {
    const char* name;
    int volumeAction;
    int busyPlayers;
    int expectPlayer;  // -1: nothing plays the clip
  } cases[] = {
      {"sounds off", 0, 0, -1},
      {"first free player", 1, 1, 1},
      {"all busy: the first one", 1, 2, 0},
  };
  // Covers the choice of player: none with sounds off, player 1 when player 0 is busy, and player
  // 0 when both are.
  for (const Case& c : cases) {
    Modules::volumeAction = c.volumeAction;
    for (int i = 0; i < 2; ++i) {
      players[i]->SetClip(busy);
      // An odd pitch beforehand, so the 1.0 expected below shows that the pitch was reset for the
      // sound.
      players[i]->SetPitch(0.8f);
      if (i < c.busyPlayers) players[i]->Play();
    }
    banner->SetActive(true);
    for (int i = 0; i < 2; ++i) {
      // The clip alone is not enough, since a player can hold one without playing it.
      const bool plays = players[i]->Clip() == Modules::audioBonusText && players[i]->IsPlaying();
      EXPECT_EQ(plays, i == c.expectPlayer) << c.name << ", player " << i;
      if (plays) EXPECT_EQ(players[i]->Pitch(), 1.0f) << c.name;
    }
    // Hidden again, because the sound belongs to the change from inactive to active and the next
    // case needs that change.
    banner->SetActive(false);
  }
}

}  // namespace
}  // namespace zk::test

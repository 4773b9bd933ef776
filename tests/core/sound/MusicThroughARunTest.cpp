// The music through the ways a run ends: a theme keeps playing through the crash,
// the continue offer, the pages after the run and the next run.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Music.h"
#include "content/MusicCrossFade.h"
#include "dialogs/RunFixture.h"
#include "platform/audio/AudioSource.h"
#include "runner/HeroController.h"

namespace zk::test {
namespace {

class MusicThroughARun : public InRun {
 protected:
  /// The theme of the moment (the run's in a run, the menu's elsewhere) is playing,
  /// and on one player only.
  void ExpectMusic(const std::string& when) {
    const AudioClipRef theme = MusicCrossFade::InRun() ? Music::RunTheme() : Music::MenuTheme();
    int playing = 0;
    std::vector<GameObject*> all;
    for (GameObject* root : engine.Roots()) all.push_back(root);
    for (size_t i = 0; i < all.size(); ++i) {
      for (Transform* c : all[i]->transform.Children()) all.push_back(&c->gameObject());
      for (AudioSource* p : all[i]->GetComponents<AudioSource>())
        if (p->Clip() == theme && p->IsPlaying() && p->IsActiveAndEnabled()) ++playing;
    }
    EXPECT_EQ(playing, 1) << when;
  }
  HeroController* Hero() { return Modules::mainCharacter->GetComponent<HeroController>(); }
  /// Steps until the condition holds (at most limit seconds); false when it never did.
  bool Until(const std::function<bool()>& done, float limit) {
    for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) engine.Step(kFrame);
    return done();
  }
  void ClickWhenShown(const Ref<GameObject>& box, const std::string& target) {
    ASSERT_TRUE(Until([&] { return SceneOps::IsShown(box); }, 5)) << target;
    Click(target);
  }
};

struct RunEnd {
  const char* name;
  bool crash;     // a frontal crash (else the runner leaves the world: no offer)
  bool carry_on;  // the continue offer is taken
};
void PrintTo(const RunEnd& e, std::ostream* os) { *os << e.name; }

class MusicThroughARunEnd : public MusicThroughARun, public ::testing::WithParamInterface<RunEnd> {};

TEST_P(MusicThroughARunEnd, TheMusicPlaysOn) {
  const RunEnd& e = GetParam();
  ASSERT_TRUE(Modules::audioBackgrond);
  ExpectMusic("in play");
  if (e.crash) {
    Hero()->ColliderWithBarrier(TypeFalling::front);
    Run(0.5f);
    ExpectMusic("at the crash");
    if (e.carry_on) {
      Modules::totalKey = 5;
      ClickWhenShown(Modules::mesSaveMeBox, "MessageSaveMe.ButtonSaveMeClick");
      ASSERT_EQ(Modules::statusGame, StatusGame::play);
      Run(2);
      ExpectMusic("in the continued run");
      return;
    }
    ClickWhenShown(Modules::mesSaveMeBox, "MessageSaveMe.PanelOutsideClick");
    ClickWhenShown(Modules::bonusFirstBox, "MessageBonusFirst.ButtonCloseBox");
  } else {
    Hero()->transform().SetPosition({0, -60, 0});
    Run(0.1f);
    ASSERT_EQ(Modules::statusGame, StatusGame::over);
  }
  ASSERT_FALSE(SceneOps::IsShown(Modules::containMainGame)) << "a page after the run is open";
  Run(2);
  ExpectMusic("on the page after the run");
  Click("PageAchievement.ButtonPlayClick");
  ASSERT_TRUE(Until([] { return Modules::statusGame == StatusGame::play; }, 10));
  ExpectMusic("in the next run");
}

INSTANTIATE_TEST_SUITE_P(Ends, MusicThroughARunEnd,
                         ::testing::Values(RunEnd{"out of the world", false, false},
                                           RunEnd{"crash, offer declined", true, false},
                                           RunEnd{"crash, continued", true, true}));

}  // namespace
}  // namespace zk::test

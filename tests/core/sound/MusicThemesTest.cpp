// The two music themes as sound (long before they repeat, loud enough, unclipped,
// a loop without a seam) and their cross-fade through a run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/Music.h"
#include "content/MusicCrossFade.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace zk::test {
namespace {

// One parameter set for the theme tests. The clip is given as a function, so it is made inside the
// test and not while the tests are being registered.
struct Theme {
  const char* name;
  AudioClipRef (*make)();
  float bpm;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of Theme; failures
// then show the name instead of raw bytes.
void PrintTo(const Theme& t, std::ostream* os) { *os << t.name; }

class MusicTheme : public ::testing::TestWithParam<Theme> {};

TEST_P(MusicTheme, PlaysMoreThanFortySecondsBeforeItRepeats) {
  const AudioClipRef clip = GetParam().make();
  ASSERT_TRUE(clip);
  const std::vector<float>& s = clip->Samples();
  EXPECT_GE(clip->Length(), 40.f);
  float peak = 0;
  double energy = 0;
  for (float v : s) {
    peak = std::max(peak, std::fabs(v));
    energy += static_cast<double>(v) * v;
  }
  EXPECT_LE(peak, 1.f);
  EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.05) << "audible";
  // No stretch of whole bars shorter than 40 s comes back unchanged: the signal a
  // number of bars on differs from itself by a good part of its own level.
  const int rate = clip->SampleRate();
  // Four beats in samples: at 96 bpm a bar lasts 4 * 60 / 96 = 2.5 s, so the lags tried are 2.5 s,
  // 5 s, 7.5 s and so on, below 40 s.
  const size_t bar = static_cast<size_t>(4 * 60.f / GetParam().bpm * static_cast<float>(rate));
  for (size_t lag = bar; lag < static_cast<size_t>(40 * rate) && lag < s.size(); lag += bar) {
    double diff = 0, level = 0;
    // Every seventh sample is enough for an estimate and keeps the many lags affordable.
    for (size_t i = 0; i < s.size(); i += 7) {
      // The index wraps because the clip loops, so the end is compared with the start that follows
      // it.
      const float a = s[i], b = s[(i + lag) % s.size()];
      diff += (a - b) * (a - b);
      level += a * a;
    }
    // The ratio is 0 for an exact repeat and about 2 for unrelated signals of equal level.
    EXPECT_GT(diff / level, 0.3) << "repeats after " << lag / bar << " bars";
  }
  // The loop point: the jump from the last sample to the first is no larger than the
  // largest step between neighbours inside the song.
  float largest = 0;
  for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), largest);
}

INSTANTIATE_TEST_SUITE_P(Themes, MusicTheme,
                         ::testing::Values(Theme{"menu", &Music::MenuTheme, 96},
                                           Theme{"run", &Music::RunTheme, 132}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MusicThemes, TheTwoThemesDiffer) {
  // Compares the sample data, not the references, so two separate clips with the same sound would
  // fail.
  EXPECT_NE(Music::MenuTheme()->Samples(), Music::RunTheme()->Samples());
}

// Runs the cross-fade on one music object. The main source carries the current clip and the fading
// player the outgoing one; tests change the game state or the clip, step frames and read both
// volumes.
class MusicFade : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* music = nullptr;
  MusicCrossFade* fade = nullptr;
  AudioSource* main = nullptr;
  AudioClipRef menu = Music::MenuTheme(), run = Music::RunTheme();

  void SetUp() override {
    Modules::statusGame = StatusGame::menu;
    Modules::volumeBackground = 1;
    music = engine.CreateObject("Music");
    fade = music->AddComponent<MusicCrossFade>();
    fade->menuTheme = menu;
    fade->runTheme = run;
    Modules::PlayAudioClipLoop(menu, *music);
    // Fetched only after the first clip was started, as SetUp adds no AudioSource itself.
    main = music->GetComponent<AudioSource>();
    Step(0.1f);
  }
  // The status and volume outlive the fixture, and a failed ASSERT can leave a test halfway, so
  // they are restored here.
  void TearDown() override {
    Modules::statusGame = StatusGame::menu;
    Modules::volumeBackground = 1;
  }
  // Runs whole frames at 60 per second, dropping any fraction: 0.75 s gives 45 frames.
  void Step(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(1.f / 60);
  }
  AudioSource* Fading() { return fade->FadingPlayer(); }
};

TEST_F(MusicFade, ARunFadesFromTheMenuThemeToTheRunThemeAndItsEndBack) {
  ASSERT_EQ(main->Clip(), menu);
  EXPECT_FLOAT_EQ(main->Volume(), 1.f) << "the first music comes in at once";
  // The order matters: the second case starts from the run theme that the first one has fully
  // faded in.
  for (auto [state, theme, other] :
       {std::tuple{StatusGame::start, run, menu}, {StatusGame::over, menu, run}}) {
    Modules::statusGame = state;
    Step(0.75f);
    EXPECT_EQ(main->Clip(), theme);
    EXPECT_TRUE(main->IsPlaying() && Fading()->IsPlaying());
    EXPECT_EQ(Fading()->Clip(), other);
    EXPECT_NEAR(main->Volume(), 0.5f, 0.05f) << "half way through the fade";
    EXPECT_NEAR(Fading()->Volume(), 0.5f, 0.05f);
    // Half volume at 0.75 s means a fade of about 1.5 s, so one more second takes it past its end.
    Step(1.0f);
    EXPECT_FLOAT_EQ(main->Volume(), 1.f);
    EXPECT_FALSE(Fading()->IsPlaying()) << "the old theme is gone";
  }
}

TEST_F(MusicFade, APauseKeepsTheRunThemeAndFadesOnRealTime) {
  Modules::statusGame = StatusGame::play;
  // Scaled time stands still from here, so the fade can finish only if it counts real time.
  engine.SetTimeScale(0);
  Step(2.0f);
  EXPECT_EQ(main->Clip(), run);
  EXPECT_FLOAT_EQ(main->Volume(), 1.f);
  Modules::statusGame = StatusGame::pause;
  Step(0.5f);
  EXPECT_EQ(main->Clip(), run);
  engine.SetTimeScale(1);
}

TEST_F(MusicFade, AnotherClipIsLeftAloneAndFadedInto) {
  Modules::statusGame = StatusGame::play;
  // Lets the fade into the run theme finish, so that it is the run theme, not the menu's, that
  // fades out next.
  Step(2.0f);
  const AudioClipRef road = AudioClip::Create("Road", 22050, 1, std::vector<float>(22050, 0.1f));
  Modules::PlayAudioClipLoop(road, *music);
  Step(0.3f);
  EXPECT_EQ(main->Clip(), road) << "the bonus road's music is not replaced by a theme";
  EXPECT_EQ(Fading()->Clip(), run);
  EXPECT_LT(main->Volume(), 0.5f) << "it fades in";
  // Long enough for a switch back to the run theme to show, as the status is still play.
  Step(2.0f);
  EXPECT_EQ(main->Clip(), road);
}

TEST_F(MusicFade, MusicOffSilencesBothPlayersAtOnce) {
  Modules::statusGame = StatusGame::play;
  // Stops in the middle of a fade, while both players are sounding.
  Step(0.5f);
  ASSERT_TRUE(Fading()->IsPlaying());
  Modules::volumeBackground = 0;
  // A single frame: a volume that merely faded down would not have reached zero yet.
  engine.Step(1.f / 60);
  EXPECT_EQ(main->Volume(), 0.f);
  EXPECT_EQ(Fading()->Volume(), 0.f);
  Modules::volumeBackground = 1;
  Step(2.0f);
  EXPECT_FLOAT_EQ(main->Volume(), 1.f);
}

}  // namespace
}  // namespace zk::test

// The window and screenshot front ends of the real binary, as a player or CI runs them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppOptions.h"
#include "platform/Json.h"
#include "platform/render/PngFile.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

class FrontEndCli : public ScratchDirTest {
 protected:
  FrontEndCli() : ScratchDirTest("zorvik-front-") {}

  /// Runs zorvik over the test's data directory with args under the environment prefix env.
  LaunchResult Run(const std::string& args, const std::string& env = "") {
    return RunZorvik("--data-dir " + (dir / "data").string() + " " + args, env);
  }
  // Looks at every fifth pixel (4 bytes times 5), packs red, green and blue into one number and
  // counts the different values by sorting and dropping repeats. A 270x480 picture gives 129600
  // pixels and so 25920 samples. Alpha is ignored, and the result is a lower bound, since a colour
  // found only between samples is missed.
  static size_t DistinctColours(const Picture& p) {
    std::vector<uint32_t> seen;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4 * 5)
      seen.push_back(static_cast<uint32_t>(p.rgba[i]) << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]);
    std::sort(seen.begin(), seen.end());
    return static_cast<size_t>(std::unique(seen.begin(), seen.end()) - seen.begin());
  }
};

TEST_F(FrontEndCli, ScreenshotDrawsTheFrameAtTheAskedTimeWithOrWithoutHeadless) {
  fs::path png = dir / "shot.png", report = dir / "r.json";
  LaunchResult r = Run("--headless --screenshot " + png.string() + " --after 1.5 --size 270x480 --report " +
                       report.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::string error;
  auto picture = ReadPng(png.string(), error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width, 270);
  EXPECT_EQ(picture->height, 480);
  EXPECT_GT(DistinctColours(*picture), 20u);  // the interface is drawn, not a blank frame
  // The loading page fills the whole frame: laid out for the asked size, not for the
  // small hidden window behind the offscreen target.
  size_t black = 0;
  // Each fully black pixel adds one, because the comparison counts as 1 when true. The limit below
  // is a twentieth of the picture: 518400 bytes are 129600 pixels, so fewer than 6480 may be
  // black.
  for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4)
    black += picture->rgba[i] == 0 && picture->rgba[i + 1] == 0 && picture->rgba[i + 2] == 0;
  EXPECT_LT(black, picture->rgba.size() / 4 / 20) << "black pixels";
  std::ifstream f(report);
  std::stringstream s;
  s << f.rdbuf();
  auto json = Json::Parse(s.str());
  ASSERT_TRUE(json);
  // No --fps is given, so 1.5 s at the default 60 frames a second must make 90 frames. The time
  // asked with --after is also the length of the run in the report.
  EXPECT_EQ(json->Get("frames")->AsNumber(), 90);
  EXPECT_EQ(json->Get("seconds")->AsNumber(), 1.5);

  // Without --headless: the same frame, and no report on standard output.
  fs::path second = dir / "second.png";
  // This run starts from the data directory the first one left behind, so the exact comparison of
  // pixels below also requires that an earlier launch does not change the picture at 1.5 s.
  LaunchResult quiet = Run("--screenshot " + second.string() + " --after 1.5 --size 270x480");
  ASSERT_EQ(quiet.exitCode, 0) << quiet.out;
  EXPECT_EQ(quiet.out.find("\"frames\""), std::string::npos);
  auto again = ReadPng(second.string(), error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->rgba, picture->rgba);
}

// The script's touches land where the interface is laid out: a tap starts the run.
TEST_F(FrontEndCli, AScreenshotRunPlaysItsInputScriptAtTheAskedSize) {
  fs::path input = dir / "in.txt", report = dir / "r.json";
  // The tap comes at 4 s and the picture at 7 s, which leaves 3 s for the run to start and for its
  // state change to get into the report.
  std::ofstream(input) << "4 tap 240 400\n";
  LaunchResult r =
      Run("--headless --screenshot " + (dir / "shot.png").string() + " --after 7 --size 270x480 --input " +
          input.string() + " --report " + report.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::ifstream f(report);
  std::stringstream s;
  s << f.rdbuf();
  // The quotes are part of the search, so the state must be exactly play and a longer word that
  // contains it does not match.
  EXPECT_NE(s.str().find("\"play\""), std::string::npos) << s.str();
}

// The folder named missing is never created, so the write fails whatever rights the user has. The
// status is 1, as for other failed screenshot writes, while a bad option gives 2.
TEST_F(FrontEndCli, AnUnwritableScreenshotFailsNamingTheFile) {
  LaunchResult r = Run("--headless --screenshot " + (dir / "missing" / "x.png").string());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("cannot write " + (dir / "missing" / "x.png").string()), std::string::npos) << r.out;
}

TEST_F(FrontEndCli, WindowRunsUnseenOnTheOffscreenDriverAndRefusesWithoutADisplay) {
  fs::path input = dir / "in.txt";
  // All three events are due before the run ends at 0.6 s, so tap, swipe and key each pass through
  // the window front end.
  std::ofstream(input) << "0.2 tap 240 400\n0.3 swipe left\n0.4 key escape\n";
  LaunchResult unseen =
      Run("--seconds 0.6 --size 270x480 --input " + input.string(), "SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(unseen.exitCode, 0) << unseen.out;

  // The -u words are options of the env command that remove a variable. With all three gone,
  // neither a display nor a driver choice inherited from the machine running the tests can reach
  // the binary. The refusal must also point to --headless as the way to run without a display.
  LaunchResult none = Run("--seconds 0.5", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.out.find("no display"), std::string::npos) << none.out;
  EXPECT_NE(none.out.find("--headless"), std::string::npos);
}

TEST_F(FrontEndCli, HelpListsTheFrontEndOptions) {
  LaunchResult r = Run("--help");
  EXPECT_EQ(r.exitCode, 0);
  // WASD and Escape are keys and not options: the help has to describe the controls as well.
  for (const char* opt : {"--size", "--render-scale", "--screenshot", "--after", "WASD", "Escape"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

// Calls the parser directly, so no process is started and the parsed values can be compared one by
// one.
TEST(FrontEndOptions, SizeRenderScaleScreenshotAndAfterAreCheckedTogether) {
  std::string error;
  EXPECT_EQ(ParseAppOptions({}, error)->renderScale, 0.f);  // chosen by the driver
  auto o = ParseAppOptions(
      {"--size", "1080x1920", "--screenshot", "a.png", "--after", "2.5", "--render-scale", "0.75"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_FLOAT_EQ(o->renderScale, 0.75f);
  EXPECT_EQ(o->width, 1080);
  EXPECT_EQ(o->height, 1920);
  EXPECT_EQ(o->screenshotFile, "a.png");
  EXPECT_DOUBLE_EQ(o->after, 2.5);
  // The option a message must name is not always the one given: --after alone has to mention
  // --screenshot, and --screenshot with --seconds has to mention --after. Every case needs at
  // least two words, because the failure text prints args[1].
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } bad[] = {
      {{"--size", "1080"}, "--size"},
      {{"--size", "10x20"}, "--size"},
      {{"--size", "540x-960"}, "--size"},
      {{"--size", "9000x100"}, "--size"},
      {{"--render-scale", "0"}, "--render-scale"},
      {{"--render-scale", "1.5"}, "--render-scale"},
      {{"--render-scale", "half"}, "--render-scale"},
      {{"--after", "1"}, "--screenshot"},
      {{"--screenshot", "a.png", "--after", "-1"}, "--after"},
      {{"--screenshot", "a.png", "--seconds", "3"}, "--after"},
  };
  for (const Case& c : bad) {
    // Clearing the text keeps a message left by the previous case from satisfying the search for
    // this one.
    error.clear();
    EXPECT_FALSE(ParseAppOptions(c.args, error)) << c.args[0] << " " << c.args[1];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace zk::test

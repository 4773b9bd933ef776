// The real binary: from the main menu to the character page, a character and a
// board bought with coins and chosen, home again; the report and the next
// launch's store both have the new selection.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/SaveLoadData.h"
#include "platform/render/PngFile.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

class HeroPageRun : public GameLaunchTest {
 protected:
  HeroPageRun() : GameLaunchTest("zorvik-heropage-", "--seed 1 ") {}
};

TEST_F(HeroPageRun, BuysAndChoosesACharacterAndABoardThatTheNextLaunchKeeps) {
  Launch("", 1);
  // Exactly the prices of character 002 (10000) and board 002 (5000).
  EditStore([] { SaveLoadData::SaveData("SaveCoin", "15000", true); });
  const Json bought = Launch(
      "6 click ButtonHero\n"
      "7 click ItemHero002\n"
      "7.5 click ButtonCoinHero\n"
      "8 click ButtonTabSkis\n"
      "9 click ItemSkis002\n"
      "9.5 click ButtonCoinSkis\n"
      "10 click PageConstructHero.ButtonGoHomeClick\n",
      11);
  EXPECT_EQ(bought.Get("selectedCharacter")->AsString(), "002");
  EXPECT_EQ(bought.Get("selectedHoverboard")->AsString(), "002");
  EXPECT_EQ(bought.Get("totalCoin")->AsNumber(), 0);
  EXPECT_EQ(bought.Get("page")->AsString(), "containMainGame");

  const Json next = Launch("", 2);
  EXPECT_EQ(next.Get("selectedCharacter")->AsString(), "002");
  EXPECT_EQ(next.Get("selectedHoverboard")->AsString(), "002");
  EXPECT_EQ(next.Get("totalCoin")->AsNumber(), 0);
}

TEST_F(HeroPageRun, TooFewCoinsLeaveTheSelectionAndTheWallet) {
  Launch("", 1);
  EditStore([] { SaveLoadData::SaveData("SaveCoin", "9999", true); });
  const Json refused = Launch(
      "6 click ButtonHero\n"
      "7 click ItemHero002\n"
      "7.5 click ButtonCoinHero\n",
      9);
  EXPECT_EQ(refused.Get("selectedCharacter")->AsString(), "001");
  EXPECT_EQ(refused.Get("totalCoin")->AsNumber(), 9999);
  EXPECT_EQ(refused.Get("page")->AsString(), "containHeroConstruct");
}

/// Pixels of the box [x0, x1) x [y0, y1) (from the top) further than 60 (summed over
/// red, green and blue) from its most common colour.
int Standouts(const Picture& p, int x0, int y0, int x1, int y1) {
  auto at = [&p](int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; };
  std::map<uint32_t, int> counts;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = at(x, y);
      ++counts[static_cast<uint32_t>(c[0]) << 16 | c[1] << 8 | c[2]];
    }
  uint32_t common = 0;
  int most = 0;
  for (auto [colour, n] : counts)
    if (n > most) most = n, common = colour;
  int out = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = at(x, y);
      const int d = std::abs(c[0] - static_cast<int>(common >> 16)) +
                    std::abs(c[1] - static_cast<int>(common >> 8 & 255)) +
                    std::abs(c[2] - static_cast<int>(common & 255));
      out += d > 60;
    }
  return out;
}

// The figures are 3D behind a see-through interface: the preview by the page's
// camera, the thumbnails by the list's own camera fitted to the strip.
TEST_F(HeroPageRun, TheFrameShowsThePreviewAndTheThumbnails) {
  const std::string png = (dir / "page.png").string();
  const std::filesystem::path input = dir / "input.txt";
  std::ofstream(input) << "6 click ButtonHero\n";
  const LaunchResult r =
      RunZorvik("--headless --screenshot " + png + " --after 8 --size 270x480 --data-dir " +
                (dir / "data").string() + " --input " + input.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::string error;
  const auto frame = ReadPng(png, error);
  ASSERT_TRUE(frame) << error;
  ASSERT_EQ(frame->width, 270);
  // Above the stand, right of the info card: the previewed figure.
  EXPECT_GT(Standouts(*frame, 110, 90, 230, 260), 120 * 170 / 20);
  // Inside the first entry of the list, above its price tag: its thumbnail.
  EXPECT_GT(Standouts(*frame, 10, 362, 58, 410), 40);
  // The strip's camera draws nothing outside the strip: the buy button's middle is plain.
  EXPECT_LT(Standouts(*frame, 80, 318, 95, 340), 5);
}

}  // namespace
}  // namespace zk::test

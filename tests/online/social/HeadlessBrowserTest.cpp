// The real binary, headless, on its third launch: the rating prompt opens, and its
// button's address is logged instead of starting a browser.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

class HeadlessBrowser : public ScratchDirTest {
 protected:
  HeadlessBrowser() : ScratchDirTest("zorvik-browser-") {}
  LaunchResult Run(const std::string& script) {
    const auto input = dir / "input.txt";
    std::ofstream(input) << script;
    return RunZorvik("--headless --seed 1 --seconds 12 --link-server http://127.0.0.1:9 --data-dir " +
                     (dir / "data").string() + " --input " + input.string() + " --report " +
                     (dir / "report.json").string());
  }
};

TEST_F(HeadlessBrowser, TheRatingButtonIsLoggedAndNoBrowserStarts) {
  // A stand-in xdg-open first on PATH would leave a mark if anything started it.
  const auto bin = dir / "bin";
  std::filesystem::create_directories(bin);
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\ntouch '" << (dir / "started").string() << "'\n";
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::string oldPath = path ? path : "";
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

  for (int launch = 1; launch <= 2; ++launch) ASSERT_EQ(Run("").exitCode, 0);
  const LaunchResult third = Run("9 click MessageRate.ButtonRateClick\n");
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_EQ(third.exitCode, 0) << third.out;
  EXPECT_NE(third.out.find("would open http://127.0.0.1:9/Others/ChangeLink.php?index=0"), std::string::npos)
      << third.out;
  EXPECT_FALSE(std::filesystem::exists(dir / "started"));

  // The rating is kept: the next launch asks no more.
  std::string rated;
  PlayerPrefs::SetBackend(OpenSqlitePreferences((dir / "data").string()));
  std::ifstream id(dir / "data" / "device-id");
  std::string identifier;
  id >> identifier;
  SaveLoadData::khoaBiMat = identifier.substr(0, 5);
  rated = SaveLoadData::LoadData("SaveRateGame", true);
  PlayerPrefs::SetBackend(nullptr);
  EXPECT_EQ(rated, "1");
}

}  // namespace
}  // namespace zk::test

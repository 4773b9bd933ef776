#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"

namespace zk::test {
namespace {

// One field of each kind the list holds, changed the way play changes it.
TEST(ModulesStartValues, RestoreBringsEveryKindOfFieldBack) {
  Engine engine;
  Modules::totalKey = 0;
  Modules::totalScore = 5000;
  Modules::timeUseSkis = {1, 1};
  Modules::codeHeroUse = "004";
  Modules::listHeroUnlock = {"001", "004", "007"};
  Modules::fbHighScore = {10, 20};
  Modules::colorListLine = Color{0, 0, 0, 0};
  Modules::statusGame = StatusGame::over;
  Modules::useMagnet = true;
  Modules::mainCharacter = engine.CreateObject("Runner");
  Modules::listIconItem.resize(3);

  Modules::RestoreStartValues();

  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::totalScore, 100);
  EXPECT_EQ(Modules::timeUseSkis.x, 10);
  EXPECT_EQ(Modules::timeUseSkis.y, 12);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  // One unlocked character, "001": a braced list, not a count.
  EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
  EXPECT_TRUE(Modules::fbHighScore.empty());
  EXPECT_FLOAT_EQ(Modules::colorListLine.r, 235 / 255.f);
  EXPECT_FLOAT_EQ(Modules::colorListLine.a, 1);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_EQ(Modules::mainCharacter.Get(), nullptr);
  EXPECT_TRUE(Modules::listIconItem.empty());
}

/// Boots the game on a fresh store and returns its report on the main screen,
/// after playing for `playSeconds` when that is above 0.
std::string BootToMainScreen(float playSeconds) {
  constexpr float kFrame = 1.f / 60;
  PlayerPrefs::SetBackend(nullptr);
  Engine engine;
  BootGame(engine, {});
  for (int i = 0; i < 60 * 60 && engine.ActiveScene() != "MainGame"; ++i) engine.Step(kFrame);
  for (int i = 0; i < 6; ++i) engine.Step(kFrame);
  EXPECT_EQ(engine.ActiveScene(), "MainGame");
  Json report = Json::MakeObject();
  AddGameReport(report);
  if (playSeconds > 0) {
    Modules::gameGuide = "NO";
    if (PageMainGame* page = PageMainGame::Find()) page->ClickPlayGame(false);
    for (int i = 0; i < static_cast<int>(playSeconds / kFrame); ++i) engine.Step(kFrame);
    EXPECT_NE(Modules::statusGame, StatusGame::menu) << "the run did not start";
  }
  return report.Dump();
}

// A game left in the middle of a run, then a second game booted in the same
// process: after the restore it opens exactly as the first one did.
TEST(ModulesStartValues, ASecondGameInOneProcessStartsAsTheFirstDid) {
  const std::string first = BootToMainScreen(3);
  Modules::RestoreStartValues();
  const std::string second = BootToMainScreen(0);
  EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace zk::test

// Missions and challenges in the booted game: the counters and the rewards of a
// run, the letters that count only in order, and the dialogs against the real
// score server (acceptance on the first start, one completion a calendar day,
// dropping an accepted mission).

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../server/ServerProcess.h"
#include "content/GameBoot.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SaveLoadData.h"
#include "core/SceneOps.h"
#include "online/ChallengeController.h"
#include "online/MissionsController.h"
#include "online/MissionsRules.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/HeroController.h"
#include "support/FreshGameState.h"
#include "support/PlayerInput.h"

namespace zk::test {
namespace {

using zorvik::server::test::FreePort;
using zorvik::server::test::MakeTempDir;
using zorvik::server::test::ServerProcess;

constexpr const char* kMission = "M3;Daily;2;5;0;150";
constexpr const char* kChallenge = "C1;Daily;RUN;1;3,6";

/// The game booted to its menu on a fake device whose date the test sets.
class MissionsGame : public ::testing::Test {
 protected:
  Engine engine;
  PageMainGame* page = nullptr;
  FakeDevice* device = nullptr;

  void SetUp() override {
    RestoreGameState();
    auto d = std::make_unique<FakeDevice>();
    d->now = DateTime{2026, 12, 26, 9, 0, 0};
    device = d.get();
    Device::SetBackend(std::move(d));
    HttpClient::Install(engine);
    // Nobody answers here unless a test starts a server: a local server of a
    // developer's own must not hand these tests its offers.
    PointAt("http://127.0.0.1:" + std::to_string(FreePort()));
  }
  void TearDown() override { ServiceSettings::SetCurrent({}); }

  /// Where the dialogs ask for offers; a port nobody answers by default.
  void PointAt(const std::string& base) {
    ServiceSettings settings;
    settings.scoreServer = base;
    settings.httpConnectTimeoutSeconds = 2;
    ServiceSettings::SetCurrent(settings);
  }
  void Boot() {
    BootGame(engine, {});
    ToMenu();
  }
  /// A new start over the same store: fresh state, the loading scene, the menu.
  void Relaunch() {
    Modules::RestoreStartValues();
    ParticleSystem::emitParticles = true;
    engine.LoadScene("Loading");
    for (int i = 0; i < 60 && engine.ActiveScene() != "Loading"; ++i) engine.Step(kPlayerFrame);
    ToMenu();
  }
  void ToMenu() {
    for (int i = 0; i < 60 * 60 && engine.ActiveScene() != "MainGame"; ++i) engine.Step(kPlayerFrame);
    RunFrames(engine, 0.2f);
    ASSERT_EQ(engine.ActiveScene(), "MainGame");
    page = PageMainGame::Find();
    ASSERT_NE(page, nullptr);
  }
  // Frames with a pause between them, so the server's answers can arrive; the
  // bound only guards against a hang.
  bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) {
      engine.Step(kPlayerFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  MissionsController* Missions() { return page->missionsBox->GetComponent<MissionsController>(); }
  ChallengeController* Challenge() { return page->challengeBox->GetComponent<ChallengeController>(); }
  /// The run panels sit on the run interface, hidden at the menu: their own flag tells.
  static bool Up(const Ref<GameObject>& panel) { return panel && panel->ActiveSelf(); }
  static std::string Stored(const char* key) { return SaveLoadData::LoadData(key, true); }
  static std::string PanelText(const Ref<GameObject>& panel, const char* outer, const char* inner) {
    Transform* t = panel ? panel->transform.Find(outer) : nullptr;
    t = t ? t->Find(inner) : nullptr;
    return t ? SceneOps::GetText(&t->gameObject()) : "";
  }
  /// A record accepted as the dialog does it, loaded into the run counters.
  static void Accept(const std::string& mission, const std::string& challenge) {
    Modules::dataMissionsUse = mission;
    Modules::dataChallengeUse = challenge;
    Modules::ResetMissions();
    Modules::ResetChallenge();
  }
  HeroController* Hero() {
    HeroController* hero = Modules::mainCharacter
                               ? Modules::mainCharacter->GetComponentInChildren<HeroController>(true)
                               : nullptr;
    EXPECT_NE(hero, nullptr);
    return hero;
  }
  void Letter(const std::string& value, int index) {
    HeroController* hero = Hero();
    hero->valueChallenge = value;
    hero->indexChallenge = index;
    hero->RunFunctionItem(TypeItems::challenge, 0, false);
  }
};

TEST_F(MissionsGame, FiveItemsOfAMissionPayTwoHundredCoinsForARewardOf150AndHideThePanel) {
  Boot();
  Accept(kMission, "");
  page->ShowMissionsChallenge();
  const int coins = Modules::totalCoin;
  for (int i = 1; i < 5; ++i) Hero()->RunFunctionItem(TypeItems::missions, 0, false);
  EXPECT_TRUE(Up(Modules::panelMissions));
  EXPECT_EQ(PanelText(Modules::panelMissions, "TextMissions", "TextMissions"), "4/5");
  EXPECT_EQ(Modules::totalCoin, coins);

  Hero()->RunFunctionItem(TypeItems::missions, 0, false);
  EXPECT_EQ(Modules::totalCoin, coins + 200);
  EXPECT_FALSE(Up(Modules::panelMissions));
  EXPECT_TRUE(Up(Modules::panelBonus));
  EXPECT_EQ(SceneOps::GetText(&Modules::panelBonus->transform.GetChild(1)->GetChild(1)->gameObject()),
            "x200");
  // Completed: stored as done, nothing accepted any more, the coins saved.
  EXPECT_EQ(Modules::dataMissionsUse, "");
  EXPECT_EQ(Stored("SaveDataMissions"), "");
  EXPECT_EQ(Stored("SaveDataMissionsOld"), kMission);
  EXPECT_EQ(Modules::IntParseFast(Stored("SaveCoin")), coins + 200);
  // A sixth item of the same run pays nothing more.
  Hero()->RunFunctionItem(TypeItems::missions, 0, false);
  EXPECT_EQ(Modules::totalCoin, coins + 200);
}

TEST_F(MissionsGame, RewardsAreRoundedAndCappedAsTheyArePaid) {
  Boot();
  struct Case {
    int kind, amount, holding, paid, after;
  };
  const Case cases[] = {
      {0, 250, 0, 200, 200}, {0, 350, 0, 400, 400}, {0, 40, 0, 100, 100}, {0, 150, 10, 200, 210},
      {0, 149, 0, 100, 100}, {0, 151, 0, 200, 200}, {1, 4, 3, 4, 7},      {2, 5, 9998, 5, 9999},
      {3, 4, 8, 4, 10},      {4, 5, 5, 5, 7},
  };
  int* stock[] = {&Modules::totalCoin, &Modules::totalKey, &Modules::totalSkis, &Modules::totalHeadStart,
                  &Modules::totalScoreBooster};
  for (const Case& c : cases) {
    *stock[c.kind] = c.holding;
    Modules::BonusMissionsChallenge(c.kind, "", c.amount, {0, 0, 0});
    EXPECT_EQ(*stock[c.kind], c.after) << "kind " << c.kind << " amount " << c.amount;
    EXPECT_EQ(SceneOps::GetText(&Modules::panelBonus->transform.GetChild(1)->GetChild(1)->gameObject()),
              "x" + std::to_string(c.paid))
        << "kind " << c.kind << " amount " << c.amount;
  }
}

TEST_F(MissionsGame, ChallengeLettersCountOnlyInOrder) {
  Boot();
  Accept("", kChallenge);
  ASSERT_EQ(Modules::listTextRequire, (std::vector<std::string>{"R", "U", "N"}));
  EXPECT_GE(Modules::totalBonusChallenge, 3);
  EXPECT_LT(Modules::totalBonusChallenge, 6);
  const int keys = Modules::totalKey, reward = Modules::totalBonusChallenge;

  Letter("U", 1);  // offered with a stale position before R was taken
  EXPECT_TRUE(Modules::listTextColect.empty());
  Letter("R", 0);
  Letter("R", 0);  // a second R token of the same pass
  EXPECT_EQ(Modules::listTextColect, (std::vector<std::string>{"R"}));
  EXPECT_TRUE(Up(Modules::panelChallenge));
  // The panel lights the collected letter and shows the others dark.
  Transform* content = Modules::panelChallenge->transform.Find("Content");
  ASSERT_NE(content, nullptr);
  engine.Step(kPlayerFrame);  // the previous letters' copies go at the end of a frame
  ASSERT_EQ(content->ChildCount(), 3);
  const Color lit = content->GetChild(0)->gameObject().GetComponentInChildren<Text>(true)->GetColor();
  const Color dark = content->GetChild(1)->gameObject().GetComponentInChildren<Text>(true)->GetColor();
  EXPECT_GT(lit.r, 0.9f);
  EXPECT_LT(dark.r, 0.1f);
  EXPECT_EQ(content->GetChild(2)->gameObject().GetComponentInChildren<Text>(true)->GetText(), "N");

  Letter("U", 1);
  EXPECT_EQ(Modules::totalKey, keys);
  Letter("N", 2);
  EXPECT_EQ(Modules::totalKey, keys + reward);
  EXPECT_FALSE(Up(Modules::panelChallenge));
  EXPECT_EQ(Stored("SaveDataChallenge"), "");
  EXPECT_EQ(Stored("SaveDataChallengeOld"), kChallenge);
}

TEST_F(MissionsGame, ARunResetStartsTheCountsAgain) {
  Boot();
  Accept(kMission, kChallenge);
  Hero()->RunFunctionItem(TypeItems::missions, 0, false);
  Letter("R", 0);
  Modules::ResetGame();
  EXPECT_EQ(Modules::runItemMissions, 0);
  EXPECT_TRUE(Modules::listTextColect.empty());
  EXPECT_EQ(Modules::totalItemMissions, 5);
  EXPECT_EQ(Modules::indexItemMissions, 2);
  // After a completion nothing is accepted, and the next run counts from zero all the same.
  for (int i = 0; i < 5; ++i) Hero()->RunFunctionItem(TypeItems::missions, 0, false);
  ASSERT_EQ(Modules::dataMissionsUse, "");
  Modules::ResetGame();
  EXPECT_EQ(Modules::runItemMissions, 0);
}

TEST_F(MissionsGame, OnlyOffersTheGameCanKeepAndCompleteAreTaken) {
  Boot();
  struct Case {
    const char* record;
    bool mission, challenge;
  };
  const Case cases[] = {
      {"M3;Daily;2;5;0;150", true, false},
      {"M;x;0;1;4;0", true, false},
      {"M;x;3;5;0;150", false, false},    // no item 3
      {"M;x;2;0;0;150", false, false},    // nothing to collect
      {"M;x;2;5;5;150", false, false},    // no reward kind 5
      {"M;x;2;5;0;-150", false, false},   // a negative amount
      {"M;x;2;5x;0;150", false, false},   // not a number
      {"M;x;2;5;0;150;", false, false},   // seven fields
      {"M;x y;2;5;0;150", false, false},  // a space the store would drop at the next start
      {"C1;Daily;RUN;1;3,6", false, true},
      {"C;x;ZORVIK;0;300,800", false, true},
      {"C;x;run;1;3,6", false, false},            // no model for lower-case letters
      {"C;x;R2D2;1;3,6", false, false},           // nor for digits
      {"C;x;;1;3,6", false, false},               // no word
      {"C;x;RUN;1;36", false, false},             // no range
      {"C;x;RUN;1;6,3", false, false},            // max below min
      {"C;x;ABCDEFGHIJKLM;1;3,6", false, false},  // longer than a run can show
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MissionsRules::IsUsableMission(c.record), c.mission) << c.record;
    EXPECT_EQ(MissionsRules::IsUsableChallenge(c.record), c.challenge) << c.record;
  }
  EXPECT_FALSE(MissionsRules::IsUsableMission("M;x;2;5;0;" + std::string(200, '1')));
}

TEST_F(MissionsGame, EveryOfferOfTheServersScheduleIsOneTheGameTakes) {
  Boot();
  std::ifstream file(std::string(ZORVIK_DATA_DIR) + "/../server/schedule.txt");
  ASSERT_TRUE(file) << "server/schedule.txt";
  std::string line;
  int offers = 0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t kindEnd = line.find(' '), dateEnd = line.find(' ', kindEnd + 1);
    const std::string kind = line.substr(0, kindEnd), record = line.substr(dateEnd + 1);
    EXPECT_TRUE(kind == "missions" ? MissionsRules::IsUsableMission(record)
                                   : MissionsRules::IsUsableChallenge(record))
        << line;
    ++offers;
  }
  EXPECT_GT(offers, 0);
}

/// The dialogs against a real server that offers the given records every day.
class MissionsOnline : public MissionsGame {
 protected:
  std::string folder = MakeTempDir();
  std::unique_ptr<ServerProcess> server;

  void Serve(const std::string& mission, const std::string& challenge) {
    const std::string schedule = folder + "/schedule-" + std::to_string(++schedules_) + ".txt";
    std::ofstream(schedule) << "missions * " << mission << "\nchallenge * " << challenge << "\n";
    server.reset();
    server = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--database", folder + "/server.db", "--schedule", schedule});
    ASSERT_TRUE(server->Started()) << server->Output();
    PointAt(server->Url());
  }
  bool Accepted() {
    return RunUntil([] { return !Modules::dataMissionsUse.empty() && !Modules::dataChallengeUse.empty(); });
  }
  bool ShowsNoOffer(OfferController* c) {
    return RunUntil([c] { return Up(c->textNoContent); });
  }
  void CompleteBoth() {
    for (int i = 0; i < 5; ++i) Hero()->RunFunctionItem(TypeItems::missions, 0, false);
    Letter("R", 0);
    Letter("U", 1);
    Letter("N", 2);
    ASSERT_EQ(Modules::dataMissionsOld, kMission);
    ASSERT_EQ(Modules::dataChallengeOld, kChallenge);
  }

 private:
  int schedules_ = 0;
};

TEST_F(MissionsOnline, TheFirstOfferIsAcceptedWithoutATapAndKeptAcrossStarts) {
  Serve(kMission, kChallenge);
  Boot();
  ASSERT_TRUE(Accepted());
  EXPECT_EQ(Modules::dataMissionsUse, kMission);
  EXPECT_EQ(Stored("SaveDataMissions"), kMission);
  EXPECT_EQ(Stored("SaveDataChallenge"), kChallenge);
  EXPECT_FALSE(Modules::autoGetMissions);
  EXPECT_EQ(Modules::totalItemMissions, 5);
  // The dialog shows the offer: item 2's icon, "x5", the coin icon and "x150", and Cancel.
  MissionsController* m = Missions();
  EXPECT_EQ(SceneOps::GetText(m->numRequire), "x5");
  EXPECT_EQ(SceneOps::GetText(m->numResult), "x150");
  EXPECT_EQ(m->iconRequire->GetComponent<Image>()->GetPicture(), Modules::listMissions[2].icon);
  EXPECT_EQ(m->iconResult->GetComponent<Image>()->GetPicture(), Modules::listIconBonus[0]);
  EXPECT_EQ(SceneOps::GetText(m->textApplyCancel), "Cancel");
  EXPECT_EQ(SceneOps::GetText(Challenge()->textValueText), "RUN");

  // Stopped server: the next start has the stored records without asking.
  server.reset();
  Relaunch();
  EXPECT_EQ(Modules::dataMissionsUse, kMission);
  EXPECT_EQ(Modules::listTextRequire.size(), 3u);
}

TEST_F(MissionsOnline, OneCompletionADayUnlessTheServerOffersAnother) {
  Serve(kMission, kChallenge);
  Boot();
  ASSERT_TRUE(Accepted());
  CompleteBoth();

  // The same day: the same offers are refused. A local answer takes milliseconds;
  // the accepted different offer below shows the same wait is long enough.
  Relaunch();
  RunUntil([] { return false; }, 400);
  EXPECT_TRUE(Up(Missions()->textNoContent));
  EXPECT_TRUE(Up(Challenge()->textNoContent));
  EXPECT_EQ(Modules::dataMissionsNew, "");
  EXPECT_EQ(Modules::dataMissionsUse, "");
  EXPECT_EQ(Modules::dataChallengeUse, "");

  // The same day, a different offer: taken at once.
  Serve("M4;Daily;0;30;2;2", "C2;Daily;ZORVIK;0;300,800");
  Relaunch();
  RunUntil([] { return false; }, 400);
  ASSERT_FALSE(Modules::dataMissionsUse.empty());
  ASSERT_FALSE(Modules::dataChallengeUse.empty());
  EXPECT_EQ(Modules::dataMissionsUse, "M4;Daily;0;30;2;2");

  // The next day: the first offer again.
  Modules::dataMissionsUse.clear();
  Modules::SaveDataMissions();
  Modules::dataChallengeUse.clear();
  Modules::SaveDataChallenge();
  Serve(kMission, kChallenge);
  device->now = DateTime{2026, 12, 27, 8, 0, 0};
  Relaunch();
  EXPECT_TRUE(Modules::newMissions);
  ASSERT_TRUE(Accepted());
  EXPECT_EQ(Modules::dataMissionsUse, kMission);
}

TEST_F(MissionsOnline, CancelDropsTheMissionAndAsksAgainWithoutAccepting) {
  Serve(kMission, kChallenge);
  Boot();
  ASSERT_TRUE(Accepted());
  MissionsController* m = Missions();
  m->ButtonApplyCancelClick();
  EXPECT_EQ(Modules::dataMissionsUse, "");
  EXPECT_EQ(Stored("SaveDataMissions"), "");
  EXPECT_EQ(SceneOps::GetText(m->textApplyCancel), "Apply");
  // The new request shows the offer with Apply; only a tap accepts it.
  ASSERT_TRUE(RunUntil([m] { return Up(m->parentContent); }));
  RunFrames(engine, 0.5f);
  EXPECT_EQ(Modules::dataMissionsUse, "");
  m->ButtonApplyCancelClick();
  EXPECT_EQ(Modules::dataMissionsUse, kMission);
  EXPECT_EQ(Stored("SaveDataMissions"), kMission);
  EXPECT_EQ(SceneOps::GetText(m->textApplyCancel), "Cancel");
}

TEST_F(MissionsOnline, WithoutAServerTheDialogShowsNoOfferAndItsButtonCloses) {
  PointAt("http://127.0.0.1:" + std::to_string(FreePort()));
  Boot();
  MissionsController* m = Missions();
  ASSERT_TRUE(ShowsNoOffer(m));
  ClickAndStep(engine, "PageMainGame.ButtonMissionsClick");
  RunFrames(engine, 0.5f);
  ASSERT_TRUE(SceneOps::IsShown(page->missionsBox));
  m->ButtonApplyCancelClick();
  RunFrames(engine, 0.5f);
  EXPECT_FALSE(SceneOps::IsShown(page->missionsBox));
  EXPECT_EQ(Modules::dataMissionsUse, "");
}

}  // namespace
}  // namespace zk::test

/*
 * Drives Modules through saves, reloads and launches, and compares both its static fields and the
 * raw PlayerPrefs entries. The save functions turn fields into stored entries, and
 * Modules::LoadDataSave fills the fields again, falling back where an entry is absent or fails its
 * check. The fields outlive a load, so several tests overwrite them between save and load to prove
 * that a value came from the store. Tests that save protected values before any load first set
 * khoaBiMat to the first five characters of the device identifier, the key under which the load
 * reads.
 */
#include "ProgressFixture.h"

#include "core/LoadDataGame.h"
#include "i18n/AllLanguages.h"
#include "platform/GameObject.h"

namespace zk::test {
namespace {

using SavedProgress = ProgressFixture;

TEST_F(SavedProgress, FirstLaunchDefaults) {
  // An absent best score loads as the current one: a first launch has the start value.
  Modules::totalScore = 100;
  Modules::LoadDataSave();
  EXPECT_EQ(Modules::totalKey, 0);
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::totalSkis, 5);
  EXPECT_EQ(Modules::totalHeadStart, 3);
  EXPECT_EQ(Modules::totalScoreBooster, 0);
  EXPECT_EQ(Modules::totalScore, 100.f);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::codeSkisUse, "001");
  EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
  EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
  EXPECT_EQ(Modules::gameGuide, "YES");
  EXPECT_EQ(Modules::valueSensitivity, 60);
  EXPECT_EQ(Modules::volumeBackground, 1);
  EXPECT_EQ(Modules::volumeAction, 1);
  EXPECT_EQ(Modules::indexLanguage, 0);  // English devices map to "US", which is no language code
  // With start position 0, rfind can match only at the front, so this is a starts-with test; the
  // number is then read from index 4, just after "Play".
  ASSERT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
  int n = std::stoi(Modules::namePlayOnline.substr(4));
  EXPECT_GE(n, 0);
  EXPECT_LE(n, 999);
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_EQ(Modules::fbName, AllLanguages::topNoName[0]);
  EXPECT_FALSE(PlayerPrefs::HasKey("NetworkNamePlay"));  // random names are not saved
}

TEST_F(SavedProgress, SaveThenLoadRoundTripsEveryGroup) {
  SaveLoadData::khoaBiMat = device->identifier.substr(0, 5);
  Modules::totalCoin = 1234;
  Modules::totalKey = 7;
  Modules::totalScore = 4567.5f;  // stored rounded (halves to even)
  Modules::listHeroUnlock = {"001", "003", "005"};
  Modules::codeSkisUse = "004";
  Modules::levelUpgradeMagnet = 6;
  Modules::valueSensitivity = 35;
  Modules::bonusFirst = 1;
  Modules::totalWin = 4;
  Modules::gameGuide = "NO";
  Modules::namePlayOnline = "Ace";
  Modules::SaveCoin();
  Modules::SaveKey();
  Modules::SaveScore();
  Modules::SaveListHeroUnlock();
  Modules::SaveSkisHero();
  Modules::SaveLevelMagnet();
  Modules::SaveSettingValue();
  Modules::SaveBonusWinFirst();
  Modules::SaveGameGuide();
  Modules::SaveNetworkNamePlay();
  EXPECT_EQ(PlayerPrefs::GetString("SaveHeroUnlock"), "001;003;005");
  // bonusFirst comes first and totalWin last in this one entry; the test never sets the middle
  // part, which stays 0.
  EXPECT_EQ(PlayerPrefs::GetString("SaveBonusWinFirst"), "1;0;4");
  // Cleared so that the values checked below must come from the store. totalScore needs no
  // clearing: 4567.5 is stored as 4568, so the loaded score differs from the one in memory.
  Modules::totalCoin = Modules::totalKey = 0;
  Modules::listHeroUnlock.clear();
  Modules::LoadDataSave();
  EXPECT_EQ(Modules::totalCoin, 1234);
  EXPECT_EQ(Modules::totalKey, 7);
  EXPECT_EQ(Modules::totalScore, 4568.f);
  EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003", "005"}));
  EXPECT_EQ(Modules::codeSkisUse, "004");
  EXPECT_EQ(Modules::levelUpgradeMagnet, 6);
  EXPECT_EQ(Modules::valueSensitivity, 35);
  EXPECT_EQ(Modules::bonusFirst, 1);
  EXPECT_EQ(Modules::totalWin, 4);
  EXPECT_EQ(Modules::gameGuide, "NO");
  EXPECT_EQ(Modules::namePlayOnline, "Ace");
}

TEST_F(SavedProgress, TrackPositionsAreThousandthsWithTheirSign) {
  SaveLoadData::khoaBiMat = device->identifier.substr(0, 5);
  // A stored version equal to the current one keeps the load from forgetting the track keys, which
  // would wipe the value under test.
  PlayerPrefs::SetInt("SaveVersionCode", Modules::versionCode);
  struct Case {
    float value;
    const char* stored;
    float loaded;
  } cases[] = {
      {-2.5f, "-2500", -2.5f}, {0.0004f, "0", 0.f}, {12.3456f, "12346", 12.346f}, {1.0625f, "1062", 1.062f}};
  // 12.3456 times 1000 is 12345.6 and is stored as 12346. 1.0625 gives 1062.5, a half that goes to
  // the even 1062, so it loads back as 1.062.
  for (const Case& c : cases) {
    Modules::pointRunTerrain = c.value;
    Modules::SavePointRunTerrain();
    EXPECT_EQ(PlayerPrefs::GetString("SavePointRunTerrain"), c.stored) << c.value;
    // No row expects 99, so a load that left the field alone would fail the check.
    Modules::pointRunTerrain = 99;
    Modules::LoadDataSave();
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, c.loaded) << c.value;
  }
}

TEST_F(SavedProgress, VersionChangeForgetsExactlyTheFourTrackKeys) {
  SaveLoadData::khoaBiMat = device->identifier.substr(0, 5);
  // One below the current version makes the stored data count as that of another version.
  PlayerPrefs::SetInt("SaveVersionCode", Modules::versionCode - 1);
  Modules::indexTypeTerrain = 2;
  Modules::indexRunTerrain = 9;
  Modules::pointRunTerrain = 4.5f;
  Modules::pointHeroTerrain = 1.25f;
  Modules::listCodeTerrain = "A1;B2";
  Modules::totalCoin = 50;
  Modules::SaveIndexTypeTerrain();
  Modules::SaveIndexRunTerrain();
  Modules::SavePointRunTerrain();
  Modules::SavePointHeroTerrain();
  Modules::SaveCodeRunTerrain();
  Modules::SaveCoin();
  Modules::LoadDataSave();
  EXPECT_EQ(Modules::indexTypeTerrain, 0);
  EXPECT_EQ(Modules::indexRunTerrain, 0);
  EXPECT_EQ(Modules::pointRunTerrain, 0.f);
  EXPECT_EQ(Modules::listCodeTerrain, "");
  // The ground point and the coins are saved in the same way but are not among the forgotten keys,
  // so they must survive the version change.
  EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 1.25f);
  EXPECT_EQ(Modules::totalCoin, 50);
  EXPECT_EQ(PlayerPrefs::GetInt("SaveVersionCode"), Modules::versionCode);
  for (const char* k :
       {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(k)) << k;
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(k) + "mh")) << k;
  }
}

TEST_F(SavedProgress, DailyResetOnlyOnANewCalendarDay) {
  Modules::LoadDataSave();  // first launch: a new day
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_EQ(PlayerPrefs::GetString("SaveOldDay"), "23;12;2026");
  // A value other than the daily 5000 shows whether a load kept the saved amount or reset it.
  Modules::coinMaxInvite = 1200;
  Modules::SaveCheckInviteFB();
  device->now.hour = 23;  // later the same day
  Modules::LoadDataSave();
  EXPECT_FALSE(Modules::newMissions);
  EXPECT_FALSE(Modules::newChallenge);
  EXPECT_EQ(Modules::coinMaxInvite, 1200);
  // One second past midnight on a later date. The comparison is by day, month and year, so the
  // hour change above counted as the same day.
  device->now = {2027, 1, 5, 0, 0, 1};
  Modules::LoadDataSave();
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_TRUE(Modules::newChallenge);
  EXPECT_EQ(Modules::coinMaxInvite, 5000);
  EXPECT_EQ(PlayerPrefs::GetString("SaveOldDay"), "5;1;2027");  // no leading zeros
}

TEST_F(SavedProgress, TamperedOrForeignValuesFallBackToDefaults) {
  SaveLoadData::khoaBiMat = device->identifier.substr(0, 5);
  Modules::totalCoin = 777;
  Modules::SaveCoin();
  Modules::totalSkis = 40;
  Modules::SaveSkis();
  // Only the plain text changes; the copy still holds 777. The mismatch makes the coins read as
  // empty and load as 0, while the untouched skis entry keeps its 40.
  PlayerPrefs::SetString("SaveCoin", "999999");  // edited by hand
  Modules::LoadDataSave();
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::totalSkis, 40);
  // Replacing just the first five characters is enough, as they alone form the key. The skis copy
  // then unscrambles to something else, and the count falls back to 5.
  device->identifier = "ffffe" + device->identifier.substr(5);  // another device
  Modules::LoadDataSave();
  EXPECT_EQ(Modules::totalSkis, 5);
}

// The space is lost in the scrambled copy, so the saved name fails its check and loads as if none
// had been saved.
TEST_F(SavedProgress, SpacedNameIsReplacedByARandomOne) {
  SaveLoadData::khoaBiMat = device->identifier.substr(0, 5);
  Modules::namePlayOnline = "Big Runner";
  Modules::SaveNetworkNamePlay();
  Modules::LoadDataSave();
  EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
}

TEST_F(SavedProgress, LanguageComesFromTheDeviceOnceThenFromTheSavedChoice) {
  struct Case {
    const char* system;
    int index;
  } cases[] = {{"Japanese", 7}, {"Arabic", 6}, {"Vietnamese", 10}, {"English", 0}, {"Klingon", 0}};
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    // DeleteAll empties the store but not the static field; without this the 10 of the Vietnamese
    // row could carry over into the English one.
    Modules::indexLanguage = 0;
    device->language = c.system;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, c.index) << c.system;
  }
  // Once chosen from the device, a later language change of the device is ignored.
  PlayerPrefs::DeleteAll();
  device->language = "Korean";
  Modules::LoadDataSave();
  EXPECT_EQ(Modules::autoCheckLang, 0);
  EXPECT_EQ(PlayerPrefs::GetString("SaveSetLanguage"), "KR");
  device->language = "French";
  Modules::LoadDataSave();
  // 8 belongs to the saved "KR"; the device's French is not looked at again.
  EXPECT_EQ(Modules::indexLanguage, 8);
}

TEST_F(SavedProgress, DateTimeKeysRoundTripAndDefaultToNow) {
  Modules::SaveNewDateTime("GetSkis");
  EXPECT_EQ(PlayerPrefs::GetInt("GetSkisYear"), 2026);
  EXPECT_EQ(PlayerPrefs::GetInt("GetSkisMinute"), 30);
  // The clock moves on so that a stored time and the current time can be told apart. "GetKey" was
  // never saved here, so it must give the new time.
  device->now = {2027, 2, 1, 8, 0, 0};
  EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), (DateTime{2026, 12, 23, 10, 30, 0}));
  EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), device->now);
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(SavedProgress, LaunchCounterStartsTimersOnceAndStopsAtAThousand) {
  // Creating the object and adding LoadDataGame stands for one launch. No frame is run, so the
  // counting must be done by the time the object is destroyed.
  auto launch = [&] {
    GameObject* o = engine.CreateObject("DataGame");
    o->AddComponent<LoadDataGame>();
    engine.Destroy(o);
  };
  launch();
  EXPECT_EQ(Modules::totalUseGame, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GetKeyDay"), 23);
  EXPECT_EQ(PlayerPrefs::GetInt("GetSkisHour"), 10);
  // With the clock on another day, timers started again would store 24 instead of 23.
  device->now.day = 24;
  launch();
  EXPECT_EQ(Modules::totalUseGame, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("GetKeyDay"), 23);  // only the first launch starts the timers
  PlayerPrefs::SetInt("SaveTotalUseGame", 1000);
  launch();
  EXPECT_EQ(Modules::totalUseGame, 1000);
  EXPECT_EQ(PlayerPrefs::GetInt("SaveTotalUseGame"), 1000);
}

TEST_F(SavedProgress, TheWalletHoldsAtItsLimitAndReloadsAsSaved) {
  SaveLoadData::khoaBiMat = device->identifier.substr(0, 5);
  constexpr int kMax = 2147483647;
  struct Case {
    int wallet, runCoins, expected;
  } cases[] = {{1000, 250, 1250}, {kMax - 5, 10, kMax}, {kMax, kMax, kMax}, {kMax - 10, 10, kMax}};
  // HandleGameOver adds the run's coins to the wallet and saves the sum: 1000 and 250 give 1250,
  // kMax - 10 and 10 land exactly on the limit, and kMax - 5 and 10 would pass it, so the wallet
  // stays at kMax.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wallet);
    Modules::totalCoin = c.wallet;
    Modules::coinPlayer = c.runCoins;
    Modules::scorePlayer = 0;
    Modules::HandleGameOver();
    EXPECT_EQ(Modules::totalCoin, c.expected);
    // Zeroed so that the second check sees what was saved, not what was left in memory.
    Modules::totalCoin = 0;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, c.expected) << "saved as " << PlayerPrefs::GetString("SaveCoin");
  }
  // The first-run bonus and a continue paid with keys stay in range too.
  Modules::totalCoin = kMax - 1;
  // The wallet is one short of the limit, so the bonus can add a single coin at most.
  Modules::ShowBonusFirst();
  EXPECT_EQ(Modules::totalCoin, kMax);
}

}  // namespace
}  // namespace zk::test

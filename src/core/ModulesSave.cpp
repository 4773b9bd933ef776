// Saved progress: every key, its text encoding and its default.

#include <cmath>
#include <sstream>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "i18n/AllLanguages.h"
#include "online/GetCountryPlayer.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "track/SavedTrackPosition.h"

namespace zk {

namespace {

// Passes the same true flag as the LoadData calls in this file, so a key is written in the form in
// which it is read back.
void Save(std::string_view key, const std::string& text) { SaveLoadData::SaveData(key, text, true); }

/// The protected value, or the default when it is absent or rejected.
std::string Load(std::string_view key, std::string_view def) {
  // An empty result stands for both cases, so a value that comes back as empty text also yields
  // the default.
  std::string v = SaveLoadData::LoadData(key, true);
  return v.empty() ? std::string(def) : v;
}

// The default is text too and goes through the same parse as a stored value, so both take one
// path.
int LoadInt(std::string_view key, std::string_view def) { return Modules::IntParseFast(Load(key, def)); }

// Gives one part more than there are separators, empty parts included: "a;;b" gives "a", "" and
// "b". Empty text gives no parts at all, so callers check the size before indexing.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep)) parts.push_back(part);
  // getline does not report an empty part after the last separator: "1;2;" yields only "1" and
  // "2", and this adds the third.
  if (!text.empty() && text.back() == sep) parts.emplace_back();
  return parts;
}

// The inverse of Split with ';', as long as no entry contains a ';' itself. An empty list becomes
// empty text.
std::string Join(const std::vector<std::string>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ';';
    out += list[i];
  }
  return out;
}

/// Track positions are kept as thousandths, rounded, the sign kept in front.
std::string EncodeThousandths(float v) { return std::to_string(Mathf::RoundToInt(v * 1000.f)); }

// Takes the sign off before the parse and puts it back afterwards, so IntParseFast gets the number
// without it: "-1250" becomes 1250, then 1.25, then -1.25.
float DecodeThousandths(std::string text) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) std::erase(text, '-');
  float v = static_cast<float>(Modules::IntParseFast(text)) / 1000.f;
  return negative ? -v : v;
}

// Removes spaces everywhere, not just at the ends: "my room " becomes "myroom". Other whitespace
// stays.
std::string RemoveSpaces(std::string s) {
  std::erase(s, ' ');
  return s;
}

// Exact match on the short code, first hit wins, -1 when there is none. The index also selects
// entries in listSupport and topNoName, so those lists have to keep the same order.
int LanguageIndexOf(std::string_view code) {
  for (size_t i = 0; i < AllLanguages::listLangShort.size(); ++i)
    if (AllLanguages::listLangShort[i] == code) return static_cast<int>(i);
  return -1;
}

// The range checks come first, so the -1 from LanguageIndexOf and an index past a shorter
// listSupport both count as unsupported.
bool Supported(int index) {
  return index >= 0 && static_cast<size_t>(index) < AllLanguages::listSupport.size() &&
         AllLanguages::listSupport[static_cast<size_t>(index)];
}

}  // namespace

// Fills the Modules state from storage, and the order of the steps matters. The key has to be set
// before the first protected read, the version check has to drop the old position before step 6
// reads it, and the day check has to follow step 4 because it replaces the invitation allowance
// read there.
void Modules::LoadDataSave() {
  // 1. The scrambling key comes from this device.
  SaveLoadData::khoaBiMat = Device::UniqueIdentifier().substr(0, 5);

  // 2. The protected table, in order.
  totalScore = static_cast<float>(LoadInt("SaveScore", std::to_string(Mathf::RoundToInt(totalScore))));
  totalCoin = LoadInt("SaveCoin", "0");
  totalKey = LoadInt("SaveKey", "0");
  totalSkis = LoadInt("SaveSkis", "5");
  totalHeadStart = LoadInt("SaveHeadStart", "3");
  totalScoreBooster = LoadInt("SaveScoreBooster", "0");
  // Codes stay text, so leading zeros survive; the character code is compared as it stands with a
  // figure's idHero.
  codeHeroUse = Load("SaveBodyHero", "001");
  codeSkisUse = Load("SaveSkisHero", "001");
  levelUpgradeRocket = LoadInt("SaveLevelRocket", "0");
  levelUpgradePower = LoadInt("SaveLevelPower", "0");
  levelUpgradeMagnet = LoadInt("SaveLevelMagnet", "0");
  levelUpgradeXPoint = LoadInt("SaveLevelXPoint", "0");
  levelUpgradeCable = LoadInt("SaveLevelCable", "0");
  levelUpgradeSkis = LoadInt("SaveLevelSkis", "0");
  // The default entry equals the default code in use, so a fresh player's selected character and
  // board are also in the unlocked lists.
  listHeroUnlock = Split(Load("SaveHeroUnlock", "001"), ';');
  listSkisUnlock = Split(Load("SaveSkisUnlock", "001"), ';');
  bonusFacebook = Load("SaveBonusFacebook", "No");
  // 1 means the language still has to be taken from the device; step 3 sets it to 0 once that has
  // worked.
  autoCheckLang = LoadInt("SaveCheckLanguage", "1");

  // 3. The language: from the device the first time, then the saved choice.
  bool chosen = false;
  // If the device language is not supported, autoCheckLang stays 1 and the detection is tried
  // again at the next load.
  if (autoCheckLang == 1) {
    int index = LanguageIndexOf(GetCountryPlayer::ToCountryCode(Device::SystemLanguage()));
    if (Supported(index)) {
      // Set before SaveSettingValue runs, because that method writes the code at this index as the
      // saved choice.
      indexLanguage = index;
      autoCheckLang = 0;
      SaveCheckLanguage();
      SaveSettingValue();
      chosen = true;
    }
  }
  if (!chosen) {
    // The choice is stored as a short code rather than an index, so it survives a reordering of
    // the language list.
    int index = LanguageIndexOf(Load("SaveSetLanguage", "EN"));
    // A code no longer in the list falls back to entry 0. If the entry is not supported either,
    // indexLanguage keeps the value it had.
    if (index < 0) index = 0;
    if (Supported(index)) indexLanguage = index;
  }
  if (indexLanguage < 0) indexLanguage = 0;
  // The text "Null" marks a name that is not set. The replacement is localized, so this has to
  // wait until indexLanguage is settled and no longer negative.
  if (fbName == "Null") fbName = AllLanguages::topNoName[static_cast<size_t>(indexLanguage)];

  // 4. Settings.
  volumeBackground = LoadInt("SaveSetVolumeBG", "1");
  volumeAction = LoadInt("SaveSetVolumeAT", "1");
  reducedEffect = LoadInt("SaveReducedEffect", "0");
  valueSensitivity = LoadInt("SaveSensitivity", "60");
  countryEnemy = LoadInt("SaveCountryEnemy", "1");
  curvedWorld = LoadInt("SaveCurvedWorld", "1");
  clickRate = LoadInt("SaveRateGame", "0");
  coinMaxInvite = LoadInt("SaveCheckInviteFB", "5000");

  // 5. A new data version forgets the saved track position (but not the ground height).
  if (PlayerPrefs::GetInt("SaveVersionCode", 0) != versionCode) {
    PlayerPrefs::BatchScope unit;  // the position goes as a whole, with the version that dropped it
    // Kept as a plain integer outside the protected table, as the check above reads it. With
    // nothing stored that check gets 0, so a first run also passes through here unless versionCode
    // is 0.
    PlayerPrefs::SetInt("SaveVersionCode", versionCode);
    SaveLoadData::DeleteVar("SaveIndexTypeTerrain");
    SaveLoadData::DeleteVar("SaveIndexRunTerrain");
    SaveLoadData::DeleteVar("SavePointRunTerrain");
    SaveLoadData::DeleteVar("SaveCodeRunTerrain");
  }

  // 6. The track position.
  indexTypeTerrain = LoadInt("SaveIndexTypeTerrain", "0");
  indexRunTerrain = LoadInt("SaveIndexRunTerrain", "0");
  // Both heights and offsets come back from thousandths: a stored "12500" gives 12.5.
  pointRunTerrain = DecodeThousandths(Load("SavePointRunTerrain", "0"));
  pointHeroTerrain = DecodeThousandths(Load("SavePointHeroTerrain", "0"));
  // Read without a default, so a missing chain stays empty text.
  listCodeTerrain = SaveLoadData::LoadData("SaveCodeRunTerrain", true);
  // The track checks it against its scenes when it first builds the chain from it.
  SavedTrackPosition::MarkLoaded();

  // 7. The tutorial.
  gameGuide = Load("SaveGameGuide", "YES");

  // 8. Once per calendar day: new missions and challenges, a fresh invitation allowance.
  const DateTime today = Device::Now();
  // The default is a date long past, so a first run counts as a new day.
  std::vector<std::string> day = Split(Load("SaveOldDay", "1;1;2000"), ';');
  // The size is tested first, so a short record counts as another day instead of being indexed
  // past its end. The test is for equality, so a clock set back also starts a new day.
  bool sameDay = day.size() >= 3 && IntParseFast(day[0]) == today.day &&
                 IntParseFast(day[1]) == today.month && IntParseFast(day[2]) == today.year;
  if (sameDay) {
    newMissions = newChallenge = false;
  } else {
    newMissions = newChallenge = true;
    // Stored at once in the order day, month, year that the check reads, for example "7;3;2024",
    // so a second load on the same day takes the other branch.
    Save("SaveOldDay",
         std::to_string(today.day) + ";" + std::to_string(today.month) + ";" + std::to_string(today.year));
    // Replaces the allowance read in step 4 and is saved straight away, otherwise the next load
    // that day would bring back the old amount.
    coinMaxInvite = 5000;
    SaveCheckInviteFB();
  }

  // 9. Missions and challenges as stored.
  dataMissionsUse = SaveLoadData::LoadData("SaveDataMissions", true);
  // No default here: empty text means there is nothing to show, which is what the main screen
  // tests before it opens the panels.
  dataChallengeUse = SaveLoadData::LoadData("SaveDataChallenge", true);
  dataMissionsOld = SaveLoadData::LoadData("SaveDataMissionsOld", true);
  dataChallengeOld = SaveLoadData::LoadData("SaveDataChallengeOld", true);

  // 10. Online names; random ones are not saved until the player keeps them.
  namePlayOnline = RemoveSpaces(SaveLoadData::LoadData("NetworkNamePlay", true));
  // Tested after the spaces are gone, so a stored name made only of spaces also gets a random one.
  if (namePlayOnline.empty()) namePlayOnline = "Play" + std::to_string(Random::Range(0, 1000));
  nameRoomOnline = RemoveSpaces(SaveLoadData::LoadData("NetworkNameRoom", true));
  if (nameRoomOnline.empty()) nameRoomOnline = "Room" + std::to_string(Random::Range(0, 1000));

  // 11. First-run bonus and online wins.
  std::vector<std::string> bonus = Split(Load("SaveBonusWinFirst", "0;0;0"), ';');
  // Three entries are read below. A shorter record is replaced as a whole, so "2;1" loads as 0, 0,
  // 0 and not as 2, 1, 0.
  if (bonus.size() < 3) bonus = {"0", "0", "0"};
  bonusFirst = IntParseFast(bonus[0]);
  bonusWin = IntParseFast(bonus[1]);
  totalWin = IntParseFast(bonus[2]);
}

// The score is a float in memory but is stored as a whole number: 1234.6 is written as "1235".
void Modules::SaveScore() { Save("SaveScore", std::to_string(Mathf::RoundToInt(totalScore))); }
void Modules::SaveCoin() { Save("SaveCoin", std::to_string(totalCoin)); }
void Modules::SaveKey() { Save("SaveKey", std::to_string(totalKey)); }
void Modules::SaveSkis() { Save("SaveSkis", std::to_string(totalSkis)); }
void Modules::SaveHeadStart() { Save("SaveHeadStart", std::to_string(totalHeadStart)); }
void Modules::SaveScoreBooster() { Save("SaveScoreBooster", std::to_string(totalScoreBooster)); }
void Modules::SaveBodyHero() { Save("SaveBodyHero", codeHeroUse); }
void Modules::SaveSkisHero() { Save("SaveSkisHero", codeSkisUse); }
void Modules::SaveLevelRocket() { Save("SaveLevelRocket", std::to_string(levelUpgradeRocket)); }
void Modules::SaveLevelPower() { Save("SaveLevelPower", std::to_string(levelUpgradePower)); }
void Modules::SaveLevelMagnet() { Save("SaveLevelMagnet", std::to_string(levelUpgradeMagnet)); }
void Modules::SaveLevelXPoint() { Save("SaveLevelXPoint", std::to_string(levelUpgradeXPoint)); }
void Modules::SaveLevelCable() { Save("SaveLevelCable", std::to_string(levelUpgradeCable)); }
void Modules::SaveLevelSkis() { Save("SaveLevelSkis", std::to_string(levelUpgradeSkis)); }
// An empty list is written as empty text, which Load turns into the default "001" the next time.
void Modules::SaveListHeroUnlock() { Save("SaveHeroUnlock", Join(listHeroUnlock)); }
void Modules::SaveListSkisUnlock() { Save("SaveSkisUnlock", Join(listSkisUnlock)); }
void Modules::SaveGameGuide() { Save("SaveGameGuide", gameGuide); }
void Modules::SaveDataMissions() { Save("SaveDataMissions", dataMissionsUse); }
void Modules::SaveDataChallenge() { Save("SaveDataChallenge", dataChallengeUse); }
void Modules::SaveDataMissionsOld() { Save("SaveDataMissionsOld", dataMissionsOld); }
void Modules::SaveDataChallengeOld() { Save("SaveDataChallengeOld", dataChallengeOld); }
void Modules::SaveRateGame() { Save("SaveRateGame", std::to_string(clickRate)); }
void Modules::SaveCheckLanguage() { Save("SaveCheckLanguage", std::to_string(autoCheckLang)); }
void Modules::SaveCheckInviteFB() { Save("SaveCheckInviteFB", std::to_string(coinMaxInvite)); }
void Modules::SaveBonusFacebook() { Save("SaveBonusFacebook", bonusFacebook); }
// The order has to match step 11 of LoadDataSave: values 1, 4 and 7 are written as "1;4;7" and
// read back by position.
void Modules::SaveBonusWinFirst() {
  Save("SaveBonusWinFirst",
       std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}
void Modules::SaveNetworkNamePlay() { Save("NetworkNamePlay", namePlayOnline); }
void Modules::SaveNetworkNameRoom() { Save("NetworkNameRoom", nameRoomOnline); }
void Modules::SaveIndexTypeTerrain() { Save("SaveIndexTypeTerrain", std::to_string(indexTypeTerrain)); }
void Modules::SaveIndexRunTerrain() { Save("SaveIndexRunTerrain", std::to_string(indexRunTerrain)); }
// Three decimals survive: 12.3456 is written as "12346" and comes back as 12.346.
void Modules::SavePointRunTerrain() { Save("SavePointRunTerrain", EncodeThousandths(pointRunTerrain)); }
void Modules::SavePointHeroTerrain() { Save("SavePointHeroTerrain", EncodeThousandths(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { Save("SaveCodeRunTerrain", listCodeTerrain); }

// The five keys describe one place on the track. The scope lives to the end of the method and
// groups the writes, so that values from two different moments are not mixed.
void Modules::SaveTrackPosition() {
  PlayerPrefs::BatchScope unit;
  SaveIndexTypeTerrain();
  SaveIndexRunTerrain();
  SavePointRunTerrain();
  SavePointHeroTerrain();
  SaveCodeRunTerrain();
}

void Modules::SaveSettingValue() {
  // An index outside the list is written as entry 0; indexLanguage itself is left as it is.
  int index = indexLanguage >= 0 && static_cast<size_t>(indexLanguage) < AllLanguages::listLangShort.size()
                  ? indexLanguage
                  : 0;
  Save("SaveSetLanguage", AllLanguages::listLangShort[static_cast<size_t>(index)]);
  Save("SaveSetVolumeBG", std::to_string(volumeBackground));
  Save("SaveSetVolumeAT", std::to_string(volumeAction));
  Save("SaveReducedEffect", std::to_string(reducedEffect));
  Save("SaveSkyEffect", std::to_string(skyEffect));
  Save("SaveSensitivity", std::to_string(valueSensitivity));
  Save("SaveCountryEnemy", std::to_string(countryEnemy));
  Save("SaveCurvedWorld", std::to_string(curvedWorld));
}

// Writes six plain integers under the prefix, so "Gift" gives "GiftYear" to "GiftSecond".
// LoadOldDateTime must be given the same prefix.
void Modules::SaveNewDateTime(std::string_view firstSave) {
  // Read once for all six fields. Separate reads could straddle a change of minute and store
  // 10:59:59 as 10:59:00 or 10:00:00.
  const DateTime now = Device::Now();
  const std::string p(firstSave);
  PlayerPrefs::SetInt(p + "Year", now.year);
  PlayerPrefs::SetInt(p + "Month", now.month);
  PlayerPrefs::SetInt(p + "Day", now.day);
  PlayerPrefs::SetInt(p + "Hour", now.hour);
  PlayerPrefs::SetInt(p + "Minute", now.minute);
  PlayerPrefs::SetInt(p + "Second", now.second);
  PlayerPrefs::Save();
}

// Each missing field falls back to the current time, so with nothing stored the result is now and
// no time seems to have passed. Nothing is written here, so an interval starts only with
// SaveNewDateTime.
DateTime Modules::LoadOldDateTime(std::string_view firstSave) {
  const DateTime now = Device::Now();
  const std::string p(firstSave);
  DateTime t;
  t.year = PlayerPrefs::GetInt(p + "Year", now.year);
  t.month = PlayerPrefs::GetInt(p + "Month", now.month);
  t.day = PlayerPrefs::GetInt(p + "Day", now.day);
  t.hour = PlayerPrefs::GetInt(p + "Hour", now.hour);
  t.minute = PlayerPrefs::GetInt(p + "Minute", now.minute);
  t.second = PlayerPrefs::GetInt(p + "Second", now.second);
  return t;
}

}  // namespace zk

// A score server's mission or challenge offer as the game takes it: the checks
// that decide whether it is an offer at all, then, for one that passes, a whole
// completion (every item, or every letter in order) and its reward.
//
// Input: the reply body. It is tried as a mission and as a challenge; a record is
// also loaded as a stored one (a store edited outside the game) whether it passes or not.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/Modules.h"
#include "online/MissionsRules.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"

namespace {

void FreshState() {
  zk::Modules::RestoreStartValues();
  zk::PlayerPrefs::SetBackend(zk::MakeMemoryPreferences());
  // Three items and the capitals, as the scene gives them (no pictures or models here).
  zk::Modules::listMissions.resize(3);
  for (char c = 'A'; c <= 'Z'; ++c) zk::Modules::listChallenge.push_back({std::string(1, c), nullptr});
}

void TryMission(const std::string& record) {
  FreshState();
  zk::Modules::dataMissionsUse = record;
  zk::Modules::ResetMissions();  // a stored record is loaded whatever it holds
  if (!zk::MissionsRules::IsUsableMission(record)) return;
  const auto f = zk::MissionsRules::Fields(record);
  const int required = zk::Modules::IntParseFast(f[3]), kind = zk::Modules::IntParseFast(f[4]),
            amount = zk::Modules::IntParseFast(f[5]);
  FUZZ_CHECK(zk::Modules::totalItemMissions == required && required >= 1, "items to collect");
  for (int i = 0; i < required + 1; ++i) zk::MissionsRules::EatMissionItem();
  FUZZ_CHECK(zk::Modules::dataMissionsUse.empty() && zk::Modules::dataMissionsOld == record, "completed");
  FUZZ_CHECK(zk::Modules::listRewardsPaid.size() == 1, "paid once");
  const zk::MissionReward paid = zk::Modules::listRewardsPaid[0];
  FUZZ_CHECK(paid.indexBonus == kind, "reward kind");
  if (kind == 0) {
    FUZZ_CHECK(
        paid.paid % 100 == 0 && paid.paid >= 100 && paid.paid - amount <= 100 && amount - paid.paid <= 50,
        "coins rounded to hundreds");
    FUZZ_CHECK(zk::Modules::totalCoin == paid.paid, "coins paid");
  }
  FUZZ_CHECK(zk::Modules::totalSkis <= zk::Modules::maxHoverboard &&
                 zk::Modules::totalHeadStart <= zk::Modules::maxHeadstart &&
                 zk::Modules::totalScoreBooster <= zk::Modules::maxScorebooster,
             "stocks within their caps");
}

void TryChallenge(const std::string& record) {
  FreshState();
  zk::Modules::dataChallengeUse = record;
  zk::Modules::ResetChallenge();
  if (!zk::MissionsRules::IsUsableChallenge(record)) return;
  const auto f = zk::MissionsRules::Fields(record);
  FUZZ_CHECK(zk::Modules::listTextRequire.size() == f[2].size(), "one letter a character");
  const size_t comma = f[4].find(',');
  const int low = zk::Modules::IntParseFast(f[4].substr(0, comma)),
            high = zk::Modules::IntParseFast(f[4].substr(comma + 1));
  FUZZ_CHECK(zk::Modules::totalBonusChallenge >= low &&
                 (zk::Modules::totalBonusChallenge < high || zk::Modules::totalBonusChallenge == low),
             "amount drawn from the range");
  // A stale letter first, then the word in order.
  if (f[2].size() > 1) zk::MissionsRules::EatChallengeLetter(std::string(1, f[2][1]), 1);
  FUZZ_CHECK(zk::Modules::listTextColect.empty(), "a letter out of order is ignored");
  for (size_t i = 0; i < f[2].size(); ++i)
    zk::MissionsRules::EatChallengeLetter(std::string(1, f[2][i]), static_cast<int>(i));
  FUZZ_CHECK(zk::Modules::dataChallengeUse.empty() && zk::Modules::dataChallengeOld == record, "completed");
  FUZZ_CHECK(zk::Modules::listRewardsPaid.size() == 1, "paid once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static zk::Engine engine;
  zk::Device::SetBackend(nullptr);
  const std::string record(reinterpret_cast<const char*>(data), size);
  TryMission(record);
  TryChallenge(record);
  return 0;
}

// Kills the real game with SIGKILL at random moments while it plays, 200 times by
// default, over one data folder. After every kill the store must open as it is (no
// file moved aside), under the same device identifier, with every protected value it
// held before still readable and no count gone down; every few kills a launch runs to
// its end and its report must match the store. The saved track position must hold
// together (its five keys from one save, fitting the track's scenes) after every kill
// too. Exits non-zero on any problem.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/SaveLoadData.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/SqlitePreferences.h"
#include "track/SavedTrackPosition.h"
#include "track/TrackLoader.h"

extern char** environ;

namespace zk {
namespace {

namespace fs = std::filesystem;

// The protected keys a game writes (in the order it loads them).
constexpr const char* kProtectedKeys[] = {
    "SaveScore",
    "SaveCoin",
    "SaveKey",
    "SaveSkis",
    "SaveHeadStart",
    "SaveScoreBooster",
    "SaveBodyHero",
    "SaveSkisHero",
    "SaveLevelRocket",
    "SaveLevelPower",
    "SaveLevelMagnet",
    "SaveLevelXPoint",
    "SaveLevelCable",
    "SaveLevelSkis",
    "SaveHeroUnlock",
    "SaveSkisUnlock",
    "SaveBonusFacebook",
    "SaveCheckLanguage",
    "SaveSetLanguage",
    "SaveSetVolumeBG",
    "SaveSetVolumeAT",
    "SaveReducedEffect",
    "SaveSensitivity",
    "SaveCountryEnemy",
    "SaveCurvedWorld",
    "SaveRateGame",
    "SaveCheckInviteFB",
    "SaveIndexTypeTerrain",
    "SaveIndexRunTerrain",
    "SavePointRunTerrain",
    "SavePointHeroTerrain",
    "SaveCodeRunTerrain",
    "SaveGameGuide",
    "SaveOldDay",
    "SaveDataMissions",
    "SaveDataChallenge",
    "SaveDataMissionsOld",
    "SaveDataChallengeOld",
    "NetworkNamePlay",
    "NetworkNameRoom",
    "SaveBonusWinFirst",
    "SaveSkyEffect",
    "CodeCountry",
};
// Counts a game without a shop visit only ever raises.
constexpr const char* kRisingKeys[] = {"SaveScore", "SaveCoin"};

// What the store of the folder holds, as the game would read it.
struct Snapshot {
  std::string identifier;
  std::map<std::string, std::string> values;  // protected keys present, as they load
  std::vector<std::string> torn;              // present, not empty, and failing the tamper check
  int launches = 0;
  std::vector<std::string> strayFiles;  // anything moved aside
};

long long Number(const std::string& text) { return text.empty() ? 0 : std::atoll(text.c_str()); }

// The track position as the game loads it: absent or rejected keys give their defaults.
SavedTrackPosition PositionOf(const std::map<std::string, std::string>& values) {
  auto text = [&](const char* key) {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  };
  auto thousandths = [](const std::string& t) { return static_cast<float>(Number(t)) / 1000.f; };
  return {static_cast<int>(Number(text("SaveIndexTypeTerrain"))),
          static_cast<int>(Number(text("SaveIndexRunTerrain"))), thousandths(text("SavePointRunTerrain")),
          thousandths(text("SavePointHeroTerrain")), text("SaveCodeRunTerrain")};
}

Snapshot ReadStore(const std::string& dataDir, std::string& problem) {
  Snapshot s;
  std::string busy;
  auto store = OpenSqlitePreferences(dataDir, &busy);
  if (!store) {
    problem = busy;
    return s;
  }
  PlayerPrefs::SetBackend(std::move(store));
  std::ifstream id(fs::path(dataDir) / kDeviceIdFileName);
  std::stringstream text;
  text << id.rdbuf();
  s.identifier = NormalizeDeviceIdentifier(text.str());
  SaveLoadData::khoaBiMat = s.identifier.substr(0, 5);
  for (const char* key : kProtectedKeys) {
    if (!PlayerPrefs::HasKey(key)) continue;
    const std::string v = SaveLoadData::LoadData(key, true);
    s.values[key] = v;
    // The game may save "" on purpose; a text that no longer matches its copy is a torn save.
    if (v.empty() && !PlayerPrefs::GetString(key).empty()) s.torn.push_back(key);
  }
  s.launches = PlayerPrefs::GetInt("SaveTotalUseGame", 0);
  PlayerPrefs::SetBackend(nullptr);
  for (const auto& e : fs::directory_iterator(dataDir)) {
    const std::string name = e.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos ||
        name.find(".before-new-device-id-") != std::string::npos ||
        name.find(".other-device-") != std::string::npos || name.find(".damaged-") != std::string::npos)
      s.strayFiles.push_back(name);
  }
  return s;
}

// Everything the earlier snapshot had must still be there; counts may only rise.
std::vector<std::string> Compare(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> problems;
  if (after.identifier != before.identifier) problems.push_back("the device identifier changed");
  for (const std::string& f : after.strayFiles) problems.push_back("a file was moved aside: " + f);
  if (after.launches < before.launches)
    problems.push_back("launch count went down from " + std::to_string(before.launches) + " to " +
                       std::to_string(after.launches));
  for (const auto& [key, value] : before.values)
    if (!after.values.count(key)) problems.push_back("\"" + key + "\" is gone (was \"" + value + "\")");
  for (const std::string& key : after.torn) problems.push_back("\"" + key + "\" fails its tamper check");
  for (const char* key : kRisingKeys) {
    auto b = before.values.find(key), a = after.values.find(key);
    if (b != before.values.end() && a != after.values.end() && Number(a->second) < Number(b->second))
      problems.push_back(std::string("\"") + key + "\" went down from " + b->second + " to " + a->second);
  }
  return problems;
}

pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::optional<Json> ReadReport(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return Json::Parse(s.str());
}

}  // namespace
}  // namespace zk

int main(int argc, char** argv) {
  using namespace zk;
  int kills = 200;
  unsigned seed = 1;
  const char* binDir = std::getenv("ZORVIK_BINARY_DIR");
  std::string binary = std::string(binDir ? binDir : "build") + "/zorvik";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--kills") == 0) kills = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0)
      seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    if (std::strcmp(argv[i], "--binary") == 0) binary = argv[i + 1];
  }
  Log::SetMinimumLevel(LogLevel::Warning);
  std::string pattern = (fs::temp_directory_path() / "zorvik-kill-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("store_kill: mkdtemp");
    return 2;
  }
  const fs::path root = pattern, data = root / "data", input = root / "input.txt",
                 report = root / "report.json";
  // Each launch starts a run at 4 s and swipes at random until the end, tapping now
  // and then to get past the pages after a run and start the next; so runs end at
  // other places with other coins, and the saves at their ends change the store.
  auto writeScript = [&](std::mt19937& random) {
    static constexpr const char* kActions[] = {"swipe left", "swipe right", "swipe up", "swipe down",
                                               "tap 240 400"};
    std::uniform_int_distribution<int> action(0, 4);
    std::uniform_real_distribution<double> gap(0.3, 1.5);
    std::ofstream script(input);
    script << "4 tap 240 400\n";
    for (double t = 6 + gap(random); t < 58; t += gap(random))
      script << t << " " << kActions[action(random)] << "\n";
  };
  std::mt19937 random(seed);
  // Each launch plays another world, so runs end at other places with other coins.
  auto launchArgs = [&] {
    writeScript(random);
    return std::vector<std::string>{
        binary,      "--headless",   "--seed",     std::to_string(random() % 1000),
        "--seconds", "60",           "--data-dir", data.string(),
        "--input",   input.string(), "--report",   report.string()};
  };
  int problems = 0, completed = 0, finishedFirst = 0;
  auto complain = [&](const std::string& what) {
    std::fprintf(stderr, "problem: %s\n", what.c_str());
    ++problems;
  };
  std::vector<std::string> contentErrors;
  const TrackChains chains =
      TrackChains::Of(TrackLoader::LoadDirectory(std::string(ZORVIK_DATA_DIR) + "/track", contentErrors));
  for (const std::string& e : contentErrors) complain("track content: " + e);
  // Positions seen, and how many of them lay inside a chain (codes saved with them).
  int positionsChecked = 0, positionsInChain = 0, positionsChanged = 0;
  SavedTrackPosition lastPosition;
  auto checkPosition = [&](const Snapshot& s, const std::string& when) {
    const SavedTrackPosition p = PositionOf(s.values);
    ++positionsChecked;
    positionsInChain += !p.codes.empty();
    positionsChanged += !(p == lastPosition);
    lastPosition = p;
    const std::string problem = p.Disagreement(chains);
    if (!problem.empty())
      complain(when + ": the track position (" + p.Describe() + ") does not hold together: " + problem);
  };

  // A launch that runs to its end; its report must agree with the store it leaves.
  double launchSeconds = 0;
  auto completeLaunch = [&](Snapshot& baseline) {
    const auto start = std::chrono::steady_clock::now();
    fs::remove(report);
    pid_t pid = Spawn(launchArgs());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      complain("a completed launch failed (status " + std::to_string(status) + ")");
      return;
    }
    launchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++completed;
    std::string problem;
    Snapshot now = ReadStore(data.string(), problem);
    if (!problem.empty()) complain(problem);
    if (completed > 1)
      for (const std::string& p : Compare(baseline, now)) complain("after a completed launch: " + p);
    checkPosition(now, "after a completed launch");
    auto r = ReadReport(report.string());
    if (!r) {
      complain("a completed launch wrote no report");
    } else {
      const long long coins = static_cast<long long>(r->Get("totalCoin")->AsNumber());
      // The best score is stored rounded, halves to even.
      const long long score = static_cast<long long>(std::nearbyint(r->Get("totalScore")->AsNumber()));
      // The best score is saved once a run beats the first-launch 100.
      const std::string storedCoins = now.values.count("SaveCoin") ? now.values["SaveCoin"] : "0";
      const std::string storedScore = now.values.count("SaveScore") ? now.values["SaveScore"] : "100";
      if (Number(storedCoins) != coins)
        complain("the store holds " + storedCoins + " coins, the report " + std::to_string(coins));
      if (Number(storedScore) != score)
        complain("the store holds a best score of " + storedScore + ", the report " + std::to_string(score));
      if (now.launches != static_cast<int>(r->Get("totalUseGame")->AsNumber()))
        complain("the store counts " + std::to_string(now.launches) + " launches, the report " +
                 std::to_string(static_cast<int>(r->Get("totalUseGame")->AsNumber())));
    }
    if (std::getenv("ZORVIK_KILL_VERBOSE"))
      std::printf("completed launch: coins %s, best score %s, launches %d, run coins %.0f, states %zu\n",
                  now.values.count("SaveCoin") ? now.values["SaveCoin"].c_str() : "0",
                  now.values.count("SaveScore") ? now.values["SaveScore"].c_str() : "100", now.launches,
                  r ? r->Get("coinPlayer")->AsNumber() : -1.0, r ? r->Get("states")->Size() : 0);
    baseline = now;
  };

  Snapshot baseline;
  completeLaunch(baseline);
  // The tutorial is done, as after a first run, so that the launches play real runs.
  {
    PlayerPrefs::SetBackend(OpenSqlitePreferences(data.string()));
    SaveLoadData::khoaBiMat = baseline.identifier.substr(0, 5);
    SaveLoadData::SaveData("SaveGameGuide", "NO", true);
    PlayerPrefs::SetBackend(nullptr);
  }
  completeLaunch(baseline);

  std::uniform_real_distribution<double> when(0.0, 1.0);
  for (int k = 0; k < kills && problems < 20;) {
    if (k > 0 && k % 25 == 0 && completed < k / 25 + 2) completeLaunch(baseline);
    pid_t pid = Spawn(launchArgs());
    if (pid < 0) {
      complain("cannot start " + binary);
      break;
    }
    // Anywhere in the launch: start-up, play, the saves at the end of the run, exit.
    std::this_thread::sleep_for(std::chrono::duration<double>(when(random) * launchSeconds));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status)) {
      ++finishedFirst;  // ended before the kill: not counted as one
      continue;
    }
    ++k;
    std::string problem;
    Snapshot now = ReadStore(data.string(), problem);
    if (!problem.empty()) complain(problem);
    for (const std::string& p : Compare(baseline, now))
      complain("after kill " + std::to_string(k) + ": " + p);
    checkPosition(now, "after kill " + std::to_string(k));
    // What this kill left committed counts as saved from now on.
    baseline = now;
  }
  completeLaunch(baseline);

  std::printf("kills=%d\ncompleted_launches=%d\nfinished_before_the_kill=%d\nlaunch_seconds=%.3f\n", kills,
              completed, finishedFirst, launchSeconds);
  std::printf("coins=%s\nbest_score=%s\nlaunches=%d\n",
              baseline.values.count("SaveCoin") ? baseline.values["SaveCoin"].c_str() : "0",
              baseline.values.count("SaveScore") ? baseline.values["SaveScore"].c_str() : "100",
              baseline.launches);
  std::printf("positions_checked=%d\npositions_in_a_chain=%d\npositions_changed=%d\n", positionsChecked,
              positionsInChain, positionsChanged);
  std::printf("problems=%d\n", problems);
  std::error_code ec;
  if (problems == 0)
    fs::remove_all(root, ec);
  else
    std::fprintf(stderr, "store_kill: the data folder is kept in %s\n", root.c_str());
  return problems == 0 ? 0 : 1;
}

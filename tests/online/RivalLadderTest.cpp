// The online opponent inside the game: the ladder taken from a country list, the
// score-to-beat panel climbing it, the race's win and loss, and the avatar
// downloads (throttled, and harmless when they fail), against a small local server.

#include <gtest/gtest.h>
#include <httplib.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../dialogs/RunFixture.h"
#include "core/CurrentText.h"
#include "core/SaveLoadData.h"
#include "i18n/AllLanguages.h"
#include "online/LoadListEnemy.h"
#include "online/MessageNetwork.h"
#include "online/MessageRoom.h"
#include "online/RivalPanel.h"
#include "online/RunEffectViewEnemy.h"
#include "platform/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "track/TerrainController.h"

namespace zk::test {
namespace {

// ---------------------------------------------------------------- the ladder's rows

ScoreRow Row(std::string name, std::string score, int rank) {
  // The avatar field gets the literal "Null", and the score stays text because turning it into a
  // number is part of what AddRows is tested for.
  return {std::move(name), "Null", std::move(score), rank};
}

// One reply list with the ladder expected from it. The expected names and scores are separate
// lists because Modules keeps them that way, matched by index.
struct LadderCase {
  const char* what;
  float best;
  std::vector<ScoreRow> rows;
  std::vector<float> ladder;  // fbHighScore afterwards
  std::vector<std::string> names;
};

class LadderRows : public testing::TestWithParam<LadderCase> {
 protected:
  // The ladder lists and the player's best are static fields of Modules, so each case has to start
  // from restored state. Rows left by an earlier case would otherwise be compared as well.
  void SetUp() override { RestoreGameState(); }
};

// Runs AddRows on one case and compares the whole ladder, so both order and selection count. With
// a best of 1000, rows of 5000, 3000 and 1000 stay and 900 goes: a score equal to the best is
// still a rival. The avatar list has to grow in step with the other two.
TEST_P(LadderRows, TakeTheRowsAtOrAboveTheBestInReplyOrder) {
  const LadderCase& c = GetParam();
  Modules::totalScore = c.best;
  Modules::fbName = "Me";
  // The cases with unreadable scores are expected to log, so the sink drops the messages during
  // the call. The previous sink goes back before the checks, since the log sink is shared by the
  // whole process.
  Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
  const int taken = LoadListEnemy::AddRows(c.rows);
  Log::SetSink(previous);
  EXPECT_EQ(Modules::fbHighScore, c.ladder) << c.what;
  EXPECT_EQ(Modules::fbNameEnemy, c.names) << c.what;
  EXPECT_EQ(Modules::fbAvatarEnemy.size(), c.ladder.size()) << c.what;
  EXPECT_EQ(taken, static_cast<int>(c.ladder.size())) << c.what;
}

// A row is the player's own when name and score both match: "Me" with 2000 is kept while "Me" with
// 1000 is dropped. An unreadable score stops the reading instead of skipping one row, so C's valid
// 3000 after "12x" is not taken. 99999999999 is readable as digits but larger than a 32-bit
// integer can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderRows,
    testing::Values(
        LadderCase{"best first, one below the best dropped",
                   1000,
                   {Row("A", "5000", 1), Row("B", "3000", 2), Row("C", "1000", 3), Row("D", "900", 4)},
                   {5000, 3000, 1000},
                   {"A", "B", "C"}},
        LadderCase{"the player's own entry is no rival; the same name with another score is",
                   1000,
                   {Row("Me", "2000", 1), Row("Ann", "1000", 2), Row("Me", "1000", 3)},
                   {2000, 1000},
                   {"Me", "Ann"}},
        LadderCase{"a score that is no whole number ends the list there",
                   0,
                   {Row("A", "5000", 1), Row("B", "12x", 2), Row("C", "3000", 3)},
                   {5000},
                   {"A"}},
        LadderCase{
            "a score past 32 bits ends the list", 0, {Row("A", "99999999999", 1), Row("B", "7", 2)}, {}, {}},
        LadderCase{"an empty score ends the list", 0, {Row("A", "", 1), Row("B", "7", 2)}, {}, {}},
        LadderCase{"nobody at or above the best", 5000, {Row("A", "4999", 1), Row("B", "-3", 2)}, {}, {}}));

// The milestones lie at 3, 10 and 30 wins and are worth 1000, 6000 and 16000 coins in total. What
// the old milestone already paid is subtracted: 30 wins at milestone 1 give 16000 - 1000 = 15000,
// and 45 wins at milestone 2 give 16000 - 6000 = 10000. The times field holds the milestone's own
// count, so 45 wins report 30, and it is 0 when nothing is paid.
TEST(WinLadder, PaysEachMilestoneOnceWithWhatWasPaidBeforeTakenOff) {
  struct Case {
    int totalWin, bonusWin, coins, newBonusWin, times;
  };
  for (const Case& c :
       {Case{2, 0, 0, 0, 0}, Case{3, 0, 1000, 1, 3}, Case{9, 0, 1000, 1, 3}, Case{9, 1, 0, 1, 0},
        Case{10, 0, 6000, 2, 10}, Case{10, 1, 5000, 2, 10}, Case{29, 2, 0, 2, 0}, Case{30, 0, 16000, 3, 30},
        Case{30, 1, 15000, 3, 30}, Case{45, 2, 10000, 3, 30}, Case{99, 3, 0, 3, 0}}) {
    const RunEffectViewEnemy::WinBonus b = RunEffectViewEnemy::WinLadder(c.totalWin, c.bonusWin);
    EXPECT_EQ(b.coins, c.coins) << c.totalWin << " wins, milestone " << c.bonusWin;
    EXPECT_EQ(b.bonusWin, c.newBonusWin) << c.totalWin << " wins, milestone " << c.bonusWin;
    EXPECT_EQ(b.times, c.times) << c.totalWin << " wins, milestone " << c.bonusWin;
  }
}

// ---------------------------------------------------------------- in a run

// A small score server on 127.0.0.1: posts are "Done", the country list is what the
// test sets, pictures are served by path, and every request is counted by path.
class LocalServer {
 public:
  // The handlers run on the server's threads while the test changes the lists and reads the
  // counts, so the shared bodies, files and counters are touched under mutex_. The score post's
  // handler uses none of them and needs no lock.
  LocalServer() {
    server_.Post("/PostScoreZK.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("Done", "text/plain");
    });
    server_.Post("/GetScoreCountryZK.php", [this](const httplib::Request& req, httplib::Response& res) {
      // Count takes and releases mutex_ itself, so it has to come before the lock below. A
      // std::mutex is not recursive, and calling Count with the lock held would block for good.
      Count(req.path);
      std::lock_guard lock(mutex_);
      res.set_content(countryList_, "text/plain");
    });
    server_.Post("/GetDataMultiplayerZK.php", [this](const httplib::Request& req, httplib::Response& res) {
      Count(req.path);
      std::lock_guard lock(mutex_);
      res.set_content(multiplayerList_, "text/plain");
    });
    server_.Get(R"(/pic/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      // Counted before the lookup, so a request for a picture that does not exist shows up in
      // Requests too. The failed-avatar test waits for exactly that.
      Count(req.path);
      std::lock_guard lock(mutex_);
      auto it = files_.find(req.path);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "image/png");
    });
    // One request per connection: stopping never waits for an idle kept-alive one.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port, which lets test processes run side by side. Binding happens
    // before the thread starts, so port_ is already set when Url is first called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, hence the thread of its own. The
    // constructor then waits until the server runs, so a test can send requests as soon as the
    // object exists.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    // stop makes listen_after_bind return, which lets the join below finish. Joining first would
    // wait forever, and destroying a thread that is still joinable ends the process.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  void SetCountryList(std::string body) {
    std::lock_guard lock(mutex_);
    countryList_ = std::move(body);
  }
  void SetMultiplayerList(std::string body) {
    std::lock_guard lock(mutex_);
    multiplayerList_ = std::move(body);
  }
  void SetFile(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    files_[path] = std::move(body);
  }
  // A path that was not asked for yet reads as 0, because operator[] creates the missing counter.
  // That insertion is also why the method is not const.
  int Requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    return counts_[path];
  }

 private:
  void Count(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++counts_[path];
  }
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  // "null" is the body that stands for an empty list, so a test that sets no list gets an empty
  // ladder.
  std::string countryList_ = "null";
  std::string multiplayerList_ = "null";
  std::map<std::string, std::string> files_;
  std::map<std::string, int> counts_;
};

// A PNG of w x h whose lower-left pixel is red and all others blue.
std::string Png(int w, int h) {
  // The buffer starts as zeros, so the loop only has to set blue and alpha for each pixel.
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
  for (int i = 0; i < w * h; ++i) {
    rgba[i * 4 + 2] = 255;
    rgba[i * 4 + 3] = 255;
  }
  // PNG rows run from top to bottom, so the lower-left pixel is the first one of the last row. For
  // 200 x 150 that is byte 149 * 200 * 4 = 119200.
  unsigned char* corner = &rgba[static_cast<size_t>((h - 1) * w) * 4];
  corner[0] = 255;
  corner[2] = 0;
  std::string out;
  // The encoder hands its output to a C callback, so the lambda captures nothing and gets the
  // string through the context pointer. It appends, which works for one piece or several.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
      },
      &out, w, h, 4, rgba.data(), w * 4);
  return out;
}

// A run in progress whose score server is the local one, with warnings collected. The server is a
// member, so it is already listening when SetUp asks for its address.
class RivalInRun : public InRun {
 protected:
  LocalServer server;
  std::vector<std::string> warnings;
  Log::Sink previousSink;

  void SetUp() override {
    // The service settings and the HTTP client are in place before InRun::SetUp brings up the run,
    // so whatever it sends goes to the local server. Connecting gives up after 2 seconds.
    ServiceSettings settings;
    settings.scoreServer = server.Url();
    settings.httpConnectTimeoutSeconds = 2;
    ServiceSettings::SetCurrent(settings);
    HttpClient::Install(engine);
    // Keeps everything above Info for tests that count warnings. The sink captures this fixture,
    // so TearDown has to put the previous one back before the fixture is destroyed.
    previousSink = Log::SetSink([this](LogLevel level, std::string_view m) {
      if (level != LogLevel::Info) warnings.emplace_back(m);
    });
    InRun::SetUp();
    // The tests set up the first target themselves.
    page->CancelInvoke("CheckAvatarEnemy");
    track = SceneOps::MainTerrain();
    race = RunEffectViewEnemy::Find();
    ASSERT_TRUE(track && race);
  }
  void TearDown() override {
    Log::SetSink(previousSink);
    ServiceSettings::SetCurrent({});
    InRun::TearDown();
  }

  // The ladder as the loader leaves it: best first, the next target last.
  static void SetLadder(const std::vector<std::pair<std::string, float>>& rows,
                        const std::string& avatarBase = "") {
    // The three lists are parallel: index i is the same rival in each, so they are cleared and
    // filled together. With the base "/pic/", rival "c" gets "/pic/c.png"; without a base the
    // address is "Null".
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    Modules::fbAvatarEnemy.clear();
    for (const auto& [name, score] : rows) {
      Modules::fbNameEnemy.push_back(name);
      Modules::fbHighScore.push_back(score);
      Modules::fbAvatarEnemy.push_back(avatarBase.empty() ? "Null" : avatarBase + name + ".png");
    }
  }
  // The score jumps to `score` and the track's after-frame step sees it.
  void ReachScore(float score) {
    Modules::scorePlayer = score;
    engine.Step(kFrame);
  }
  // Frames (paced to let the local server answer) until `done` holds; the bound guards a hang.
  bool RunUntil(const std::function<bool()>& done) {
    // Game time advances by one frame per pass while real time advances by at least 2 ms, so 3000
    // passes give the server about 6 seconds or more to answer.
    for (int i = 0; i < 3000 && !done(); ++i) {
      engine.Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The condition is evaluated once more after the loop, so it has to be repeatable and without
    // side effects.
    return done();
  }
  static std::string Name() { return RivalPanel::GetName(); }
  static PictureRef Avatar() { return RivalPanel::AvatarPicture(); }
  static GameObject* Ring() {
    Transform* t = Modules::panelHighScoreNow->transform.FindDeep("AvatarWait");
    return t ? &t->gameObject() : nullptr;
  }
  // Reads the label of each marker on the track, in child order. Children without a label are
  // skipped, and a track without a holder gives an empty list.
  std::vector<std::string> MarkerTexts() const {
    std::vector<std::string> texts;
    if (GameObject* holder = track->containEffectAvatar)
      for (Transform* c : holder->transform.Children())
        if (Transform* t = c->FindDeep("TextHighScore")) texts.push_back(SceneOps::GetText(&t->gameObject()));
    return texts;
  }

  TerrainController* track = nullptr;
  RunEffectViewEnemy* race = nullptr;
};

// Climbs three rivals from the back of the lists. The panel shows "ANN" in capitals while the race
// keeps "ann" as it was given. At 1000 points the last entry is removed from all three lists,
// Bea's 3000 becomes the target and the race is won; Bea and Cid then raise passed to 3 but not
// winNow.
TEST_F(RivalInRun, TheMarkerClimbsTheLadderFromItsEndAndTheFirstPassWinsTheRace) {
  Modules::totalScore = 900;
  Modules::scorePlayer = 0;
  Modules::totalWin = 2;  // this win is the third: the first milestone pays
  const int coins = Modules::totalCoin;
  SetLadder({{"Cid", 5000}, {"Bea", 3000}, {"ann", 1000}});
  page->UpdateAvatarEnemy();
  ASSERT_TRUE(SceneOps::IsShown(Modules::panelHighScoreNow));
  EXPECT_EQ(Name(), "ANN");
  EXPECT_EQ(Modules::totalScoreNow, 1000);
  EXPECT_EQ(race->rivalName, "ann");

  // The displayed distance is rounded but the comparison is not: 1000 - 999.6 shows as 0 and Ann
  // still stands.
  ReachScore(999.6f);
  EXPECT_EQ(SceneOps::GetText(Modules::textHighScore), "0") << "0.4 points missing, rounded";
  EXPECT_EQ(Name(), "ANN") << "not reached yet";

  ReachScore(1000);
  EXPECT_EQ(Name(), "BEA");
  EXPECT_EQ(Modules::totalScoreNow, 3000);
  EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{5000, 3000}));
  EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Cid", "Bea"}));
  EXPECT_EQ(MarkerTexts(), std::vector<std::string>{"ANN"}) << "the beaten rival's marker";
  EXPECT_EQ(race->result, "win");
  EXPECT_EQ(Modules::winNow, 1);
  EXPECT_EQ(Modules::totalWin, 3);
  EXPECT_EQ(Modules::bonusWin, 1);
  EXPECT_EQ(Modules::totalCoin, coins + 1000);
  GameObject* banner = Modules::panelTextEffectWinLose;
  ASSERT_TRUE(SceneOps::IsShown(banner));
  EXPECT_EQ(TextOf(banner, "TextResult"), Tr(AllLanguages::playYouWin));
  EXPECT_EQ(TextOf(banner, "TextTitle"), "WIN 3 TIMES");
  EXPECT_EQ(TextOf(banner, "TextBonus"), "+1000 coins");
  EXPECT_EQ(TextOf(banner, "TextName"), "ANN");

  Run(0.3f);  // past the marker's 0.2 s guard
  ReachScore(3000);
  EXPECT_EQ(Name(), "CID");
  ReachScore(4999);
  EXPECT_EQ(SceneOps::GetText(Modules::textHighScore), "1");
  Run(0.3f);
  ReachScore(5000);
  EXPECT_FALSE(SceneOps::IsShown(Modules::panelHighScoreNow)) << "no rival left";
  EXPECT_TRUE(Modules::fbHighScore.empty() && Modules::fbNameEnemy.empty() && Modules::fbAvatarEnemy.empty());
  EXPECT_EQ(race->passed, 3);
  EXPECT_EQ(Modules::winNow, 1) << "one race per run";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// With an empty ladder the player's best of 60 becomes the target, under the high-score label and
// the no-picture avatar. Since no race was started, neither reaching 60 nor the end of the run
// records a win or a loss.
TEST_F(RivalInRun, WithNoRivalTheOwnBestIsTheTargetAndReachingItHidesThePanel) {
  Modules::scorePlayer = 10;
  Modules::totalScore = 60;
  SetLadder({});
  page->UpdateAvatarEnemy();
  EXPECT_EQ(Name(), Tr(AllLanguages::playHighScore));
  EXPECT_EQ(Avatar(), Modules::iconAvatarNull);
  EXPECT_EQ(Modules::totalScoreNow, 60);
  EXPECT_EQ(race->rivalName, "") << "no race";
  ReachScore(60);
  EXPECT_FALSE(SceneOps::IsShown(Modules::panelHighScoreNow));
  EXPECT_EQ(MarkerTexts(), std::vector<std::string>{Tr(AllLanguages::playHighScore)});
  Modules::HandleGameOver();
  EXPECT_EQ(race->result, "");
  EXPECT_EQ(Modules::loseNow, 0);
}

// The target in force when the ladder arrives is the player's own 50. Passing it must not remove
// an entry, because Ann at the end of the list was not the one beaten; she becomes the next target
// and both rivals remain.
TEST_F(RivalInRun, ALadderThatCameAfterTheFirstTargetIsClimbedFromItsWeakestRival) {
  Modules::scorePlayer = 0;
  Modules::totalScore = 50;
  SetLadder({});
  page->UpdateAvatarEnemy();  // the own best is the target
  SetLadder({{"Bea", 3000}, {"Ann", 1000}});
  ReachScore(50);
  EXPECT_EQ(Name(), "ANN");
  EXPECT_EQ(Modules::totalScoreNow, 1000);
  EXPECT_EQ(Modules::fbHighScore.size(), 2u) << "Ann is not passed yet";
  Run(0.3f);
  ReachScore(1000);
  EXPECT_EQ(Name(), "BEA");
}

// The rival's 1e7 points are out of reach, so the end of the run decides the race. Calling EndRace
// again must change nothing, or one run could count as several losses.
TEST_F(RivalInRun, ARunThatEndsBeforeTheRivalLosesTheRaceOnce) {
  Modules::totalScore = 0;
  SetLadder({{"Far", 1e7f}});
  page->UpdateAvatarEnemy();
  Modules::HandleGameOver();
  EXPECT_EQ(race->result, "lose");
  EXPECT_EQ(Modules::loseNow, 1);
  EXPECT_EQ(TextOf(Modules::panelTextEffectWinLose, "TextResult"), Tr(AllLanguages::playYouLose));
  Transform* title = Modules::panelTextEffectWinLose->transform.FindDeep("TextTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->gameObject().ActiveSelf()) << "a loss pays nothing";
  race->EndRace();
  EXPECT_EQ(Modules::loseNow, 1);
}

// A successful post takes off the wins it carried instead of setting the counter to zero. Here 2
// are sent and the counter rises to 3 meanwhile, so 3 - 2 = 1 stays for the next post.
TEST_F(RivalInRun, ARaceDecidedWhileAPostIsOnItsWayGoesWithTheNextPost) {
  LoadListEnemy* loader = Modules::listResources->GetComponent<LoadListEnemy>();
  ASSERT_NE(loader, nullptr);
  Modules::winNow = 2;
  loader->CallStart();  // posts win=2
  ++Modules::winNow;    // a win after the form was sent
  ASSERT_TRUE(RunUntil([&] { return loader->statusPost; }));
  EXPECT_EQ(Modules::winNow, 1);
}

// The first ladder appears 3 seconds into the retries, and the next 1.5 seconds contain at least
// one more check. In the second half 7 seconds pass with an empty ladder; by then the retries are
// over and the player's own best stays the target.
TEST_F(RivalInRun, ALadderArrivingWithinTheRetriesIsUsedALaterOneIsNot) {
  // The check finds an empty ladder ("null" from the server) and tries again every second.
  Modules::totalScore = 0;
  page->CheckAvatarEnemy();
  Run(3);
  SetLadder({{"Late", 1e7f}});
  Run(1.5f);
  EXPECT_EQ(Name(), "LATE");
  EXPECT_EQ(Modules::totalScoreNow, 1e7f);

  SetLadder({});
  SceneOps::Show(Modules::panelHighScoreNow, false);
  page->CheckAvatarEnemy();
  Run(7);
  SetLadder({{"TooLate", 1e7f}});
  Run(1.5f);
  EXPECT_EQ(Name(), Tr(AllLanguages::playHighScore));
}

// The page's oldTimeLoad carries the time of the last start from one call to the next, and
// LoadImage returns whether a download began. A refused call still changes which picture the panel
// waits for, so a.png arriving later is not shown.
TEST_F(RivalInRun, AvatarDownloadsStartAtMostOncePer0_2SecondsAndAreCut) {
  server.SetFile("/pic/a.png", Png(200, 150));
  server.SetFile("/pic/b.png", Png(40, 30));
  EXPECT_TRUE(RivalPanel::LoadImage(*page, server.Url("/pic/a.png"), page->oldTimeLoad));
  EXPECT_FALSE(RivalPanel::LoadImage(*page, server.Url("/pic/b.png"), page->oldTimeLoad)) << "the same frame";
  ASSERT_TRUE(RunUntil([&] { return server.Requests("/pic/a.png") == 1; }));
  Run(0.3f);
  EXPECT_EQ(server.Requests("/pic/b.png"), 0);
  EXPECT_EQ(Avatar(), nullptr) << "the panel waits for b: a's picture is not b's";

  page->LoadImage(server.Url("/pic/b.png"));
  ASSERT_TRUE(RunUntil([&] { return Avatar() != nullptr; }));
  EXPECT_EQ(server.Requests("/pic/b.png"), 1);
  EXPECT_EQ(Avatar()->width, 40) << "a small picture is kept whole";
  EXPECT_EQ(Avatar()->height, 30);
  Run(0.3f);
  page->LoadImage(server.Url("/pic/a.png"));
  // 200 x 150 is larger than the 128 limit both ways, so it is cut to 128 x 128. The single red
  // pixel must reach the corner undiluted with a blue neighbour, which tells a cut from a scaled
  // picture.
  ASSERT_TRUE(RunUntil([&] { return Avatar() && Avatar()->width == 128; }));
  EXPECT_EQ(Avatar()->height, 128);
  EXPECT_EQ(Avatar()->GetPixel(0, 127), Color(1, 0, 0, 1)) << "a cut that keeps the lower-left corner";
  EXPECT_EQ(Avatar()->GetPixel(1, 127), Color(0, 0, 1, 1));

  // The track's marker: two rivals passed in two frames start one download, not two.
  Run(0.3f);
  Modules::totalScore = 0;
  Modules::scorePlayer = 0;
  SetLadder({{"c", 5000}, {"b", 3000}, {"a", 1000}}, "/pic/");
  for (std::string& url : Modules::fbAvatarEnemy) url = server.Url(url);
  server.SetFile("/pic/c.png", Png(8, 8));
  page->UpdateAvatarEnemy();
  Run(0.3f);
  ReachScore(1000);
  ReachScore(3000);
  EXPECT_EQ(Name(), "C");
  // One request for b.png was made earlier in this test, so the second is the one started by
  // passing a. Passing b comes a frame later, inside the 0.2 seconds, and c.png is not requested.
  RunUntil([&] { return server.Requests("/pic/b.png") == 2; });
  Run(0.5f);
  EXPECT_EQ(server.Requests("/pic/b.png"), 2);
  EXPECT_EQ(server.Requests("/pic/c.png"), 0) << "within 0.2 s of b's start";
  EXPECT_EQ(Avatar(), Modules::iconAvatarNull) << "the no-picture avatar stays; b's late picture is not C's";
}

// Two ways to fail: the missing path answers 404, while the junk path answers normally with bytes
// that do not decode. Both must end in the same state, with one warning each.
TEST_F(RivalInRun, AnAvatarThatFailsLeavesTheNoPictureAvatarAndTheRunPlaying) {
  server.SetFile("/pic/junk.png", "not a picture");
  for (const char* path : {"/pic/missing.png", "/pic/junk.png"}) {
    warnings.clear();
    // Gets past the 0.2 second limit left by the previous round, which would otherwise refuse this
    // download.
    Run(0.3f);
    SetLadder({{"Zed", 1e7f}});
    Modules::fbAvatarEnemy = {server.Url(path)};
    page->UpdateAvatarEnemy();
    EXPECT_TRUE(Ring()->ActiveSelf()) << path << ": the ring turns while it waits";
    // The avatar is null while a download is pending, so a non-null picture means the attempt has
    // ended, here by falling back to the no-picture icon.
    ASSERT_TRUE(RunUntil([&] { return server.Requests(path) == 1 && Avatar() != nullptr; })) << path;
    EXPECT_EQ(Avatar(), Modules::iconAvatarNull) << path;
    Run(0.1f);
    EXPECT_FALSE(Ring()->ActiveSelf()) << path;
    EXPECT_EQ(warnings.size(), 1u) << path;
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << path;
    EXPECT_EQ(Name(), "ZED") << path;
  }
}

// With a best of 100, Ann and Bob are taken, Me with 100 is the player's own entry and Low with 50
// is below the best. The later replies shrink the ladder, which shows that a new list replaces the
// old one.
TEST_F(RivalInRun, TheLoaderTakesTheServersListAndAMalformedOneStillLeavesARun) {
  LoadListEnemy* loader = Modules::listResources->GetComponent<LoadListEnemy>();
  ASSERT_NE(loader, nullptr);
  Modules::totalScore = 100;
  Modules::fbName = "Me";
  server.SetCountryList("Ann;Null;5000\nBob;Null;3000\nMe;Null;100\nLow;Null;50\n");
  loader->CallStart();
  ASSERT_TRUE(RunUntil([&] { return Modules::fbHighScore.size() == 2; }));
  EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Ann", "Bob"}));

  struct Case {
    const char* body;
    size_t ladder;
    size_t warnings;
  };
  // "3k" ends the list after Ann with one warning, so Cid's 4000 is not used. Text without fields
  // and "null" give an empty ladder and no warning.
  for (const Case& c : {Case{"Ann;Null;5000\nBob;Null;3k\nCid;Null;4000", 1, 1},
                        Case{"garbage without fields", 0, 0}, Case{"null", 0, 0}}) {
    warnings.clear();
    // The count from before the call tells this round's request from earlier ones. The short run
    // after the wait lets the game take in the reply, since the server counts a request before it
    // answers.
    const int asked = server.Requests("/GetScoreCountryZK.php");
    server.SetCountryList(c.body);
    loader->CallStart();
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/GetScoreCountryZK.php") > asked; })) << c.body;
    Run(0.2f);
    EXPECT_EQ(Modules::fbHighScore.size(), c.ladder) << c.body;
    EXPECT_EQ(warnings.size(), c.warnings) << c.body;
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << c.body;
  }

  // The competitor setting off: nothing is asked.
  Modules::countryEnemy = 0;
  const int asked = server.Requests("/GetScoreCountryZK.php");
  loader->CallStart();
  Run(2.5f);
  EXPECT_EQ(server.Requests("/GetScoreCountryZK.php"), asked);
}

// ---------------------------------------------------------------- the online dialog

class NetworkDialog : public RivalInRun {
 protected:
  void SetUp() override {
    RivalInRun::SetUp();
    // Without a dialog box the pointer stays null and the assertion stops the setup before the box
    // is used.
    dialog = page->networkBox ? page->networkBox->GetComponent<MessageNetwork>() : nullptr;
    ASSERT_NE(dialog, nullptr);
    page->networkBox->SetActive(true);
    dialog->CallStart();
    Run(0.1f);
  }
  static InputField* Field(const Ref<GameObject>& o) { return o->GetComponent<InputField>(); }
  static Color ColorOf(const Ref<GameObject>& o) { return o->GetComponent<Image>()->GetColor(); }
  MessageNetwork* dialog = nullptr;
};

// Surrounding spaces are removed before the name is stored. A name of blanks counts as empty: the
// save is refused, the old room name stays, and the field's colour differs at 0.9 seconds but is
// back at 1.1.
TEST_F(NetworkDialog, NamesAreTrimmedAndSavedAndAnEmptyOneFlashesRedForASecond) {
  EXPECT_EQ(Field(dialog->inputNamePlay)->GetText(), Modules::namePlayOnline);
  Field(dialog->inputNamePlay)->SetText("  Zed  ");
  EXPECT_TRUE(dialog->CheckAndSavePlay());
  EXPECT_EQ(Modules::namePlayOnline, "Zed");
  EXPECT_EQ(SaveLoadData::LoadData("NetworkNamePlay", true), "Zed");

  const std::string room = Modules::nameRoomOnline;
  const Color normal = ColorOf(dialog->inputNameRoom);
  Field(dialog->inputNameRoom)->SetText(" \t ");
  EXPECT_FALSE(dialog->CheckAndSaveRoom());
  EXPECT_EQ(Modules::nameRoomOnline, room);
  EXPECT_NE(ColorOf(dialog->inputNameRoom), normal);
  Run(0.9f);
  EXPECT_NE(ColorOf(dialog->inputNameRoom), normal);
  Run(0.2f);
  EXPECT_EQ(ColorOf(dialog->inputNameRoom), normal);
}

// The loading label shows until the rows arrive and a panel is built from them. An empty reply
// builds no panel, so the earlier one stays in place with the label still on.
TEST_F(NetworkDialog, TheRankingTabPostsThenListsTheMultiplayerRows) {
  server.SetMultiplayerList("Ann;Null;500\nBob;Null;300\n");
  dialog->ButtonRanking();
  EXPECT_TRUE(SceneOps::IsShown(dialog->loadingTextB));
  ASSERT_TRUE(RunUntil([&] { return dialog->panelTopMultiPlayer.Get() != nullptr; }));
  EXPECT_TRUE(SceneOps::IsShown(dialog->contentFullB));
  EXPECT_FALSE(SceneOps::IsShown(dialog->loadingTextB));
  std::vector<std::string> names;
  for (Transform* item : dialog->panelTopMultiPlayer->transform.Find("Content")->Children())
    names.push_back(SceneOps::GetText(&item->Find("Name")->gameObject()));
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob"}));

  // An empty list changes nothing: the last one stays.
  server.SetMultiplayerList("null");
  // Kept to compare identity: the same object must still be there after the second request, not a
  // new panel with equal rows.
  GameObject* shown = dialog->panelTopMultiPlayer;
  dialog->ButtonRanking();
  ASSERT_TRUE(RunUntil([&] { return server.Requests("/GetDataMultiplayerZK.php") == 2; }));
  Run(0.2f);
  EXPECT_EQ(dialog->panelTopMultiPlayer.Get(), shown);
  EXPECT_TRUE(SceneOps::IsShown(dialog->loadingTextB)) << "the loading label stays";
}

// The first message alone would hide at 1.0 seconds. The second, shown at 0.6, moves that to 1.6,
// so the box is still visible at 1.2 and gone at 1.7.
TEST_F(NetworkDialog, AQuickMessageHidesAfterItsTimeAndANewOneRestartsIt) {
  dialog->ShowQuickMessage("hello", 1.0f);
  Run(0.6f);
  dialog->ShowQuickMessage("again", 1.0f);
  Run(0.6f);
  EXPECT_TRUE(SceneOps::IsShown(dialog->quickMessageBox));
  EXPECT_EQ(SceneOps::GetText(dialog->textContentMessage), "again");
  Run(0.5f);
  EXPECT_FALSE(SceneOps::IsShown(dialog->quickMessageBox));
}

// Builds just the label and the kick button the dialog works on, without a full run. There is no
// fixture here, so the test restores the shared game state itself.
TEST(RoomDialog, KeepsItsDefaultLookWhileAtMostOnePlayerIsIn) {
  RestoreGameState();
  Engine engine;
  GameObject* box = engine.CreateObject("roomBox");
  auto* room = box->AddComponent<MessageRoom>();
  GameObject* label = engine.CreateObject("nameCompetitor", &box->transform);
  label->AddComponent<Text>();
  GameObject* kick = engine.CreateObject("butKick", &box->transform);
  kick->AddComponent<Image>();
  auto* button = kick->AddComponent<Button>();
  room->nameCompetitor = label;
  room->butKick = kick;
  engine.Step(1.f / 60);

  room->CallStart();
  EXPECT_EQ(SceneOps::GetText(label), "COMPETITOR");
  EXPECT_FALSE(button->Interactable());

  // A name other than the default makes the two-player check meaningful: UpdateStatus must leave
  // "Ann" alone with two players in the list and put the default back once one remains.
  SceneOps::SetText(label, "Ann");
  Modules::listNamePlayer = {"Me", "Ann"};
  room->UpdateStatus();
  EXPECT_EQ(SceneOps::GetText(label), "Ann") << "two players: as it is";
  Modules::listNamePlayer = {"Me"};
  room->UpdateStatus();
  EXPECT_EQ(SceneOps::GetText(label), "COMPETITOR");
}

}  // namespace
}  // namespace zk::test

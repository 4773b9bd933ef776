// The real binary against the real score server: a rival posted with a low score
// becomes the run's target, the run passes it and wins the race; the win goes to
// the server with the results page's post. With no server the run plays as usual.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "../server/ServerProcess.h"
#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

using zorvik::server::test::FreePort;
using zorvik::server::test::ServerProcess;

class RivalRaceRun : public GameLaunchTest {
 protected:
  RivalRaceRun() : GameLaunchTest("zorvik-rival-", "--seed 1 ") {}
  void SetUp() override {
    GameLaunchTest::SetUp();
    FinishFirstRun();
    // Country lists are per country; a player without one has none.
    EditStore([] { SaveLoadData::SaveData("CodeCountry", "DE", true); });
  }
  // The run ends at about 32 s on the new-best page; the tap leads to the results page,
  // where the run idles while the post takes real time. The run starts a few seconds
  // after the main screen, which leaves the ladder time to arrive on a busy machine.
  static constexpr const char* kRun = "8 tap 240 400\n12.83 swipe up\n37.5 tap 240 400\n";

  // A launch that also keeps what the game printed.
  Json LaunchLogged(const std::string& script, double seconds, const std::string& extra, std::string* out) {
    const std::filesystem::path input = dir / "input.txt", report = dir / "report.json";
    std::ofstream(input) << script;
    const LaunchResult r =
        RunZorvik("--headless --seed 1 " + extra + "--seconds " + std::to_string(seconds) + " --data-dir " +
                  (dir / "data").string() + " --input " + input.string() + " --report " + report.string());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    *out = r.out;
    auto json = Json::Parse(ReadWholeFile(report));
    return json ? *json : Json();
  }

  static void PostRival(httplib::Client& client, const std::string& id, const std::string& name,
                        const std::string& score, const std::string& country) {
    auto reply = client.Post("/PostScoreZK.php", httplib::Params{{"table", "useZorvik"},
                                                                 {"idUser", id},
                                                                 {"name", name},
                                                                 {"avatar", "Null"},
                                                                 {"score", score},
                                                                 {"country", country},
                                                                 {"win", "0"},
                                                                 {"lose", "0"},
                                                                 {"fail", "0"}});
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->body, "Done");
  }
};

TEST_F(RivalRaceRun, PassingAPostedRivalWinsTheRaceAndTheWinIsPosted) {
  ServerProcess server({"--database", (dir / "server.db").string()});
  ASSERT_TRUE(server.Started()) << server.Output();
  httplib::Client client(server.Url());
  PostRival(client, "rival-1", "Kestrel", "150", "DE");
  PostRival(client, "rival-2", "Faraway", "99999", "FR");  // another country: not on the ladder

  std::string out;
  const Json report = LaunchLogged(kRun, 900, "--score-server " + server.Url() + " ", &out);
  const Json* rival = report.Get("rival");
  ASSERT_NE(rival, nullptr);
  EXPECT_EQ(rival->Get("name")->AsString(), "Kestrel");
  EXPECT_EQ(rival->Get("scoreToBeat")->AsNumber(), 150);
  EXPECT_EQ(rival->Get("passed")->AsNumber(), 1);
  EXPECT_EQ(rival->Get("race")->AsString(), "win");
  EXPECT_NE(out.find("online race: won against Kestrel"), std::string::npos) << out;
  EXPECT_GT(report.Get("totalScore")->AsNumber(), 150);

  // The results page's post carried the win: the multiplayer list ranks by wins.
  auto list =
      client.Post("/GetDataMultiplayerZK.php", httplib::Params{{"table", "useZorvik"}, {"limit", "5"}});
  ASSERT_TRUE(list);
  EXPECT_TRUE(report.Get("online")->Get("posted")->AsBool());
  const std::string first = list->body.substr(0, list->body.find('\n'));
  EXPECT_EQ(first.substr(first.rfind(';') + 1),
            std::to_string(std::lround(report.Get("totalScore")->AsNumber())))
      << list->body;
}

TEST_F(RivalRaceRun, WithNoServerTheRunPlaysWithoutARace) {
  const std::string nobody = "http://127.0.0.1:" + std::to_string(FreePort());
  std::string out;
  const Json report = LaunchLogged(kRun, 40, "--score-server " + nobody + " ", &out);
  EXPECT_EQ(report.Get("page")->AsString(), "containAchievement");
  EXPECT_EQ(LastState(report), "over");
  EXPECT_EQ(report.Get("rival")->Get("name")->AsString(), "");
  EXPECT_EQ(report.Get("rival")->Get("race")->AsString(), "");
}

}  // namespace
}  // namespace zk::test

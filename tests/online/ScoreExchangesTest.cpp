#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "../server/ServerProcess.h"
#include "core/Modules.h"
#include "online/ScoreExchanges.h"
#include "platform/Behaviour.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"
#include "support/FreshGameState.h"

namespace zk {
namespace {

using zorvik::server::test::FreePort;
using zorvik::server::test::MakeTempDir;
using zorvik::server::test::ServerProcess;

// Posts and keeps the outcome. Callbacks are handed to the exchanges by plain calls, as
// the game does: with GCC 12 a lambda temporary inside a co_await expression was seen
// (under AddressSanitizer) destroyed twice, releasing its captured shared_ptr once too often.
Task PostTask(std::shared_ptr<std::optional<bool>> status) {
  bool posted = false;
  co_await PostScore(&posted);
  *status = posted;
}

// Starts the task it is given (made, not yet run) on its own object.
struct TaskHost : Behaviour {
  Task task;
  void Start() override { StartTask(std::move(task)); }
};

class ScoreExchanges : public testing::Test {
 protected:
  void SetUp() override {
    test::RestoreGameState();
    HttpClient::Install(engine_);
  }
  void TearDown() override { ServiceSettings::SetCurrent({}); }

  void PointAt(const std::string& base) {
    ServiceSettings settings;
    settings.scoreServer = base;
    settings.httpConnectTimeoutSeconds = 2;
    ServiceSettings::SetCurrent(settings);
  }
  void SetDevice(std::string id) {
    auto device = std::make_unique<FakeDevice>();
    device->identifier = std::move(id);
    Device::SetBackend(std::move(device));
  }
  // Frames until `done` holds; the bound only guards against a hang.
  bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 4000 && !done(); ++i) {
      engine_.Step(1.f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  void Start(Task task) { engine_.CreateObject("Host")->AddComponent<TaskHost>()->task = std::move(task); }
  // Posts the current game state; the outcome, or nullopt if the task never ended.
  std::optional<bool> Post() {
    auto status = std::make_shared<std::optional<bool>>();
    Start(PostTask(status));
    RunUntil([&] { return status->has_value(); });
    return *status;
  }
  std::optional<std::vector<ScoreRow>> Fetch(std::string path, HttpForm form) {
    auto rows = std::make_shared<std::optional<std::vector<ScoreRow>>>();
    Start(FetchScoreList(ScoreServerUrl(path), form,
                         [rows](std::vector<ScoreRow> r) { *rows = std::move(r); }));
    RunUntil([&] { return rows->has_value(); });
    return *rows;
  }

  Engine engine_;
};

TEST_F(ScoreExchanges, APostKeepsTheBestAndTheListsShowIt) {
  ServerProcess server({"--database", MakeTempDir() + "/s.db"});
  ASSERT_TRUE(server.Started()) << server.Output();
  PointAt(server.Url());
  PlayerPrefs::SetString("CodeCountry", "VN");
  Modules::fbName = "Ánh; <b>\nx";
  Modules::winNow = 2;
  Modules::loseNow = 1;

  SetDevice("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
  Modules::totalScore = 1249.6f;
  EXPECT_EQ(Post(), std::optional<bool>(true));
  EXPECT_EQ(Modules::winNow, 0);  // cleared by a successful post
  EXPECT_EQ(Modules::loseNow, 0);
  Modules::totalScore = 300;  // a lower score later does not replace the best
  EXPECT_EQ(Post(), std::optional<bool>(true));

  SetDevice("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
  Modules::fbName = "Second";
  Modules::totalScore = 2000;
  PlayerPrefs::SetString("CodeCountry", "");  // sent as "Null": not in the VN list
  EXPECT_EQ(Post(), std::optional<bool>(true));

  PlayerPrefs::SetString("CodeCountry", "VN");
  const auto country = Fetch(Modules::linkGetCountry, CountryListForm());
  ASSERT_TRUE(country.has_value());
  ASSERT_EQ(country->size(), 1u);
  EXPECT_EQ((*country)[0].score, "1250");
  EXPECT_EQ((*country)[0].rank, 1);
  EXPECT_EQ((*country)[0].name, "Ánh <b>x");  // the separators never reach a row

  const auto world = Fetch(Modules::linkGetDataMultiplayer, ScoreListForm());
  ASSERT_TRUE(world.has_value());
  ASSERT_EQ(world->size(), 2u);
  // The server ranks the multiplayer list by wins first: the two wins were sent.
  EXPECT_EQ((*world)[0].score, "1250");
  EXPECT_EQ((*world)[1].name, "Second");
  EXPECT_EQ((*world)[1].rank, 2);

  // The avatar address the server handed out is a real picture.
  auto avatar = std::make_shared<PictureRef>();
  const std::string url = (*world)[0].avatarUrl;
  Start(LoadAvatar(url, [avatar](PictureRef p) { *avatar = p; }));
  ASSERT_TRUE(RunUntil([&] { return *avatar != nullptr; })) << url;
  EXPECT_GT((*avatar)->width, 0);
  EXPECT_LE((*avatar)->width, 128);
}

TEST_F(ScoreExchanges, ADeviceWithoutIdentifierNeverPosts) {
  ServerProcess server({"--database", MakeTempDir() + "/s.db"});
  ASSERT_TRUE(server.Started()) << server.Output();
  PointAt(server.Url());
  SetDevice("Null");
  Modules::winNow = 3;
  EXPECT_EQ(Post(), std::optional<bool>(true));
  EXPECT_EQ(Modules::winNow, 3);
  const auto world = Fetch(Modules::linkGetDataMultiplayer, ScoreListForm());
  ASSERT_TRUE(world.has_value());  // the lists still load, empty
  EXPECT_TRUE(world->empty());
}

TEST_F(ScoreExchanges, WithNoServerThePostFailsAndTheListsAreEmpty) {
  PointAt("http://127.0.0.1:" + std::to_string(FreePort()));
  Modules::winNow = 1;
  const int framesBefore = static_cast<int>(Time::FrameCount());
  EXPECT_EQ(Post(), std::optional<bool>(false));
  EXPECT_GT(static_cast<int>(Time::FrameCount()), framesBefore + 1);  // frames went on meanwhile
  EXPECT_EQ(Modules::winNow, 1);
  const auto rows = Fetch(Modules::linkGetCountry, CountryListForm());
  ASSERT_TRUE(rows.has_value());
  EXPECT_TRUE(rows->empty());
}

}  // namespace
}  // namespace zk

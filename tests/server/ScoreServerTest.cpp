// The score server as the game and a hostile client see it: the real program on
// a free local port, over HTTP, on each storage backend.
#include "ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace zorvik::server::test {
namespace {

namespace fs = std::filesystem;

// Keeps empty pieces: "a\nb\n" gives "a", "b" and "". A trailing line feed in a reply therefore
// appears as an extra row without fields, which NamesAndScores reports.
std::vector<std::string> Lines(const std::string& body) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = body.find('\n', start)) != std::string::npos; start = at + 1) {
    lines.push_back(body.substr(start, at - start));
  }
  lines.push_back(body.substr(start));
  return lines;
}

// Like Lines, but split at ';'. The result has at least one entry even for an empty line, so index
// 0 exists.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t at; (at = line.find(';', start)) != std::string::npos; start = at + 1) {
    fields.push_back(line.substr(start, at - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// A throwaway PostgreSQL cluster under a temporary folder, shared by the tests of
// one process and removed at exit. As root it runs as "nobody".
class PostgresCluster {
 public:
  static PostgresCluster& Get() {
    // Made on the first call, so a run of the sqlite tests alone starts no cluster. The static's
    // destructor stops it when the process exits.
    static PostgresCluster cluster;
    return cluster;
  }
  bool Ready() const { return ready_; }
  const std::string& Why() const { return why_; }
  /// A new empty database; its URL.
  std::string NewDatabase() {
    // The counter gives zk1, zk2 and so on, one database for each test, so no test sees another's
    // rows.
    const std::string name = "zk" + std::to_string(++databases_);
    std::string output;
    const int code = Run(
        {bin_ + "/createdb", "-h", "127.0.0.1", "-p", std::to_string(port_), "-U", "zorvik", name}, output);
    // An empty string tells of failure; SetUp asserts on it.
    if (code != 0) return {};
    return "postgresql://zorvik@127.0.0.1:" + std::to_string(port_) + "/" + name;
  }
  ~PostgresCluster() {
    if (started_) {
      std::string output;
      // An immediate stop skips the orderly shutdown, which throwaway data does not need. -w waits
      // for the end, so the files are not removed under a running server.
      Run({bin_ + "/pg_ctl", "-D", dir_ + "/data", "-m", "immediate", "-w", "stop"}, output);
    }
    if (!dir_.empty()) {
      std::error_code ignored;
      fs::remove_all(dir_, ignored);
    }
  }

 private:
  // Each failure leaves early with why_ set and ready_ still false, and SetUp turns that into a
  // skip. A folder made by then is still removed by the destructor, which looks at dir_ and
  // started_ separately.
  PostgresCluster() {
    for (const char* candidate : {"/usr/lib/postgresql/15/bin", "/usr/lib/postgresql/16/bin"}) {
      // The loop goes on after a match, so with both versions installed the later entry, 16, is
      // used.
      if (fs::exists(fs::path(candidate) / "pg_ctl")) bin_ = candidate;
    }
    if (bin_.empty()) {
      why_ = "pg_ctl not found under /usr/lib/postgresql/*/bin; install postgresql";
      return;
    }
    dir_ = MakeTempDir();
    if (getuid() == 0) {
      // The server refuses to run as root; the cluster belongs to an unprivileged user.
      std::string output;
      // Calls RunProgram rather than Run, because changing the folder's owner needs root. asUser_
      // is filled only after this has worked.
      if (RunProgram({"chown", "nobody", dir_}, output) != 0 ||
          RunProgram({"id", "-u", "nobody"}, output) != 0) {
        why_ = "running as root and cannot hand the cluster folder to user nobody: " + output;
        return;
      }
      // From here on Run puts this in front of its commands, so initdb, pg_ctl and createdb all
      // run as the folder's owner.
      asUser_ = {"runuser", "-u", "nobody", "--"};
    }
    std::string output;
    if (Run({bin_ + "/initdb", "-D", dir_ + "/data", "-U", "zorvik", "--auth=trust", "--no-sync", "-E",
             "UTF8"},
            output) != 0) {
      why_ = "initdb failed: " + output;
      return;
    }
    port_ = FreePort();
    // -k puts the Unix socket in the cluster's own folder, which its user can write to. With fsync
    // off a crash could lose data, which does not matter for a cluster that is thrown away.
    const std::string settings = "-p " + std::to_string(port_) + " -k " + dir_ +
                                 " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=50";
    // -w returns only once the server is up, so createdb can be called straight after.
    if (Run({bin_ + "/pg_ctl", "-D", dir_ + "/data", "-o", settings, "-l", dir_ + "/log", "-w", "start"},
            output) != 0) {
      why_ = "pg_ctl start failed: " + output;
      return;
    }
    started_ = true;
    ready_ = true;
  }
  int Run(std::vector<std::string> args, std::string& output) {
    // args is a copy, so the prefix does not reach the caller's list. With asUser_ empty the
    // command runs as given.
    args.insert(args.begin(), asUser_.begin(), asUser_.end());
    return RunProgram(args, output);
  }

  std::string bin_, dir_, why_;
  std::vector<std::string> asUser_;
  int port_ = -1;
  int databases_ = 0;
  bool started_ = false;
  bool ready_ = false;
};

// The parameter names the storage backend. SetUp prepares only an empty database; each test calls
// Start() itself, as many need options of their own.
class ScoreServerTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    if (GetParam() == "postgresql") {
      auto& cluster = PostgresCluster::Get();
      // The temporary folder already exists at this point, and TearDown removes it after a skip as
      // well.
      if (!cluster.Ready()) GTEST_SKIP() << "PostgreSQL backend not tested: " << cluster.Why();
      // Nothing drops this database after the test; it goes with the cluster at exit.
      database_ = cluster.NewDatabase();
      ASSERT_FALSE(database_.empty()) << "createdb failed";
    } else {
      database_ = dir_ + "/scores.db";
    }
  }
  void TearDown() override {
    // Ends the server before its folder goes, as the sqlite file lies in there.
    server_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // Starts the server on this test's database with `extra` options.
  void Start(std::vector<std::string> extra = {}) {
    extra.insert(extra.begin(), {"--database", database_});
    // The new process is started before the assignment ends an old one. A test that needs the
    // first server gone before the second starts has to reset server_ itself.
    server_ = std::make_unique<ServerProcess>(extra);
    // A failed ASSERT in a helper leaves only the helper, not the calling test.
    ASSERT_TRUE(server_->Started()) << server_->Output();
    client_ = std::make_unique<httplib::Client>(server_->Url());
  }
  httplib::Result Form(const std::string& path, const httplib::Params& params) {
    return client_->Post(path.c_str(), params);
  }
  // A game post with the form fields in their order.
  httplib::Result PostScore(const std::string& id, const std::string& name, const std::string& score,
                            const std::string& country = "Null", const std::string& win = "0",
                            const std::string& lose = "0") {
    // Sends all nine fields, since a post that lacks one, such as fail, is refused with 400.
    // "Null" is how a post says that there is no avatar or country.
    return Form("/PostScoreZK.php", {{"table", "useZorvik"},
                                     {"idUser", id},
                                     {"name", name},
                                     {"avatar", "Null"},
                                     {"score", score},
                                     {"country", country},
                                     {"win", win},
                                     {"lose", lose},
                                     {"fail", "0"}});
  }
  std::string World() {
    auto reply = Form("/GetScoreZK.php", {{"table", "useZorvik"}, {"limit", "30"}});
    // The marker differs from both "null" and a row, so a request that failed cannot pass for an
    // empty list. An httplib result tests false when no answer came at all.
    return reply && reply->status == 200 ? reply->body : "<failed>";
  }
  std::string Country(const std::string& code) {
    auto reply = Form("/GetScoreCountryZK.php", {{"table", "useZorvik"}, {"limit", "30"}, {"country", code}});
    return reply && reply->status == 200 ? reply->body : "<failed>";
  }
  std::string Multiplayer() {
    auto reply = Form("/GetDataMultiplayerZK.php", {{"table", "useZorvik"}, {"limit", "30"}});
    return reply && reply->status == 200 ? reply->body : "<failed>";
  }
  // Name and score of each row of a list reply.
  std::vector<std::pair<std::string, std::string>> NamesAndScores(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> rows;
    // "null" is the server's empty list. Without this check it would be split as a row with one
    // field and reported as broken.
    if (body == "null") return rows;
    for (const auto& line : Lines(body)) {
      const auto fields = Fields(line);
      EXPECT_EQ(fields.size(), 3u) << "row '" << line << "'";
      // The EXPECT above does not stop the loop, so the size is tested again before indexing. The
      // avatar, field 1, is left out because its address changes with the server's port.
      if (fields.size() >= 3) rows.emplace_back(fields[0], fields[2]);
    }
    return rows;
  }
  void ExpectDone(const httplib::Result& reply) {
    // Has to come first: without an answer there is no reply to read the status and body from.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "Done");
  }

  std::string dir_, database_;
  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<httplib::Client> client_;
};

using Rows = std::vector<std::pair<std::string, std::string>>;

TEST_P(ScoreServerTest, ListsAreEmptyNullUntilSomeonePosts) {
  Start();
  EXPECT_EQ(World(), "null");
  EXPECT_EQ(Country("DE"), "null");
  EXPECT_EQ(Multiplayer(), "null");
}

TEST_P(ScoreServerTest, RowsAreNameAvatarScoreBestFirstWithDrawnAvatars) {
  Start();
  ExpectDone(PostScore("dev-a", "Ann", "300"));
  ExpectDone(PostScore("dev-b", "Bob", "900"));
  ExpectDone(PostScore("dev-c", "Cat", "600"));
  const std::string body = World();
  EXPECT_EQ(NamesAndScores(body), (Rows{{"Bob", "900"}, {"Cat", "600"}, {"Ann", "300"}}));
  // The last row is Ann's and ends in "300", so any other last character is something added after
  // the rows.
  EXPECT_EQ(body.back(), '0') << "no trailing line feed or blank row";

  // Every avatar address is a picture the server draws, different per player.
  std::vector<std::string> pictures;
  for (const auto& line : Lines(body)) {
    const std::string avatar = Fields(line)[1];
    ASSERT_TRUE(avatar.starts_with(server_->Url() + "/avatar/")) << avatar;
    // The client already knows host and port, so the server's URL is cut off and only the path is
    // requested.
    auto reply = client_->Get(avatar.substr(server_->Url().size()).c_str());
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Content-Type"), "image/png");
    int width = 0, height = 0, channels = 0;
    // The last argument asks for three channels whatever the PNG holds. The buffer is then width *
    // height * 3, here 128 * 128 * 3 = 49152 bytes, the length copied below.
    unsigned char* pixels =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(reply->body.data()),
                              static_cast<int>(reply->body.size()), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a PNG";
    EXPECT_EQ(width, 128);
    EXPECT_EQ(height, 128);
    // Copied into a string so that the decoder's buffer can be freed in this round and the
    // pictures compared after the loop.
    pictures.emplace_back(reinterpret_cast<char*>(pixels), static_cast<size_t>(width * height * 3));
    stbi_image_free(pixels);
  }
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
  // The third pair needs its own check: the first and last could be equal although both differ
  // from the middle one.
  EXPECT_NE(pictures[0], pictures[2]);
  EXPECT_EQ(Fields(Lines(body)[0])[1].find("dev-b"), std::string::npos)
      << "avatar address reveals the device id";
}

TEST_P(ScoreServerTest, APostKeepsTheBestScoreNotTheLast) {
  Start();
  ExpectDone(PostScore("dev-a", "Ann", "500"));
  // Posts with the same idUser share one entry. 200 is accepted with "Done" but leaves the 500 in
  // place, and the 700 that follows replaces it.
  ExpectDone(PostScore("dev-a", "Ann", "200"));
  EXPECT_EQ(NamesAndScores(World()), (Rows{{"Ann", "500"}}));
  ExpectDone(PostScore("dev-a", "Anna", "700"));
  EXPECT_EQ(NamesAndScores(World()), (Rows{{"Anna", "700"}}))
      << "one entry per player; the name follows the post";
}

TEST_P(ScoreServerTest, EqualScoresKeepTheFirstToReachThemAhead) {
  Start();
  ExpectDone(PostScore("dev-a", "Ann", "400"));
  ExpectDone(PostScore("dev-b", "Bob", "400"));
  ExpectDone(PostScore("dev-a", "Ann", "400"));  // a repeat does not move Ann behind Bob
  EXPECT_EQ(NamesAndScores(World()), (Rows{{"Ann", "400"}, {"Bob", "400"}}));
}

TEST_P(ScoreServerTest, CountryListHoldsOnlyThatCountry) {
  Start();
  ExpectDone(PostScore("dev-a", "Ann", "300", "DE"));
  ExpectDone(PostScore("dev-b", "Bob", "900", "FR"));
  // Country codes match in either case: this lower-case post is listed under "DE", and the query
  // for "fr" below finds the row posted as "FR".
  ExpectDone(PostScore("dev-c", "Cat", "600", "de"));
  ExpectDone(PostScore("dev-d", "Dan", "100"));
  EXPECT_EQ(NamesAndScores(Country("DE")), (Rows{{"Cat", "600"}, {"Ann", "300"}}));
  EXPECT_EQ(NamesAndScores(Country("fr")), (Rows{{"Bob", "900"}}));
  EXPECT_EQ(Country("IT"), "null");
  EXPECT_EQ(Country("Null"), "null") << "players without a country share no list";
  // A player who moves is listed under the new country only.
  ExpectDone(PostScore("dev-b", "Bob", "0", "DE"));
  // The post with score 0 moved Bob to DE and still left his 900, so the country follows the
  // latest post while the score keeps its best.
  EXPECT_EQ(NamesAndScores(Country("DE")), (Rows{{"Bob", "900"}, {"Cat", "600"}, {"Ann", "300"}}));
  EXPECT_EQ(Country("FR"), "null");
}

TEST_P(ScoreServerTest, MultiplayerListRanksByWinsThenScoreAndCountsAdd) {
  Start();
  ExpectDone(PostScore("dev-a", "Ann", "900", "Null", "1", "0"));
  ExpectDone(PostScore("dev-b", "Bob", "100", "Null", "1", "2"));
  // Wins add up over posts, while the score keeps the best one. Bob has 1 + 1 = 2 wins, Ann 1 and
  // Cat 0, so Bob leads with the lowest score of the three.
  ExpectDone(PostScore("dev-b", "Bob", "100", "Null", "1", "0"));
  ExpectDone(PostScore("dev-c", "Cat", "500"));
  EXPECT_EQ(NamesAndScores(Multiplayer()), (Rows{{"Bob", "100"}, {"Ann", "900"}, {"Cat", "500"}}));
}

TEST_P(ScoreServerTest, LimitCutsTheList) {
  Start();
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    // Scores run from "00" to "40", so the highest come last and a limit of 2 must give P4 and P3.
    // An answer in posting order would give P0 and P1.
    ExpectDone(PostScore("dev-" + n, std::string("P").append(n), n + "0"));
  }
  auto reply = Form("/GetScoreZK.php", {{"table", "useZorvik"}, {"limit", "2"}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(NamesAndScores(reply->body), (Rows{{"P4", "40"}, {"P3", "30"}}));
}

TEST_P(ScoreServerTest, HostileNamesRoundTripWithoutSplittingARow) {
  struct Case {
    std::string posted, listed;
  };
  // Separators and control characters are dropped, while quotes, markup and letters beyond ASCII
  // come back unchanged. The name made only of separators has nothing left and is listed as "No
  // name".
  const std::vector<Case> cases = {
      {"semi;colon", "semicolon"},
      {"line\nfeed\r\n", "linefeed"},
      {"<b>bold</b> & \"quoted\"", "<b>bold</b> & \"quoted\""},
      {"Robert'); DROP TABLE scores;--", "Robert') DROP TABLE scores--"},
      {"NULL", "NULL"},
      {"Zo\xC3\xAB \xE2\x98\x85", "Zo\xC3\xAB \xE2\x98\x85"},
      {";\n;", "No name"},
      {"tab\there", "tabhere"},
  };
  Start();
  for (size_t i = 0; i < cases.size(); ++i) {
    // Falling scores (1000, 999, 998 and so on) keep the list in the order of the cases, so
    // rows[i] below belongs to cases[i].
    ExpectDone(PostScore("dev-" + std::to_string(i), cases[i].posted, std::to_string(1000 - i)));
  }
  const auto rows = NamesAndScores(World());
  // An ASSERT, because the loop below indexes rows by the number of cases.
  ASSERT_EQ(rows.size(), cases.size()) << "a name split a row";
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(rows[i].first, cases[i].listed) << "posted " << cases[i].posted;
  }
}

TEST_P(ScoreServerTest, LongNamesAreCutAtACharacterBoundary) {
  Start();
  std::string name;
  for (int i = 0; i < 30; ++i) name += "\xC3\xA9";  // 60 bytes of two-byte letters
  ExpectDone(PostScore("dev-a", name, "1"));
  const auto rows = NamesAndScores(World());
  ASSERT_EQ(rows.size(), 1u);
  // 48 bytes are 24 whole letters of two bytes each. A cut at an odd byte would leave half a
  // letter at the end, which is not valid UTF-8.
  EXPECT_EQ(rows[0].first, name.substr(0, 48));
}

TEST_P(ScoreServerTest, BadRequestsAreRefusedAndTheServerGoesOn) {
  struct Case {
    std::string what, path;
    httplib::Params form;
    int status;
  };
  // Valid in every field, so a case made from it with one change is refused for that change alone.
  const httplib::Params good = {{"table", "useZorvik"}, {"idUser", "dev-a"}, {"name", "Ann"},
                                {"avatar", "Null"},     {"score", "10"},     {"country", "Null"},
                                {"win", "0"},           {"lose", "0"},       {"fail", "0"}};
  const auto with = [&](const std::string& field, const std::string& value) {
    httplib::Params form;
    // Builds a new form with one value replaced. An emplace on a copy would add a second value
    // beside the old one, as `repeated` does on purpose.
    for (const auto& [key, old] : good) form.emplace(key, key == field ? value : old);
    return form;
  };
  const auto without = [&](const std::string& field) {
    httplib::Params form = good;
    form.erase(field);
    return form;
  };
  // httplib's Params is a multimap, so this form carries both score=10 and score=99999. The server
  // must refuse it, not choose one of them.
  httplib::Params repeated = good;
  repeated.emplace("score", "99999");
  // 2147483648 is 2^31, one more than the largest signed 32-bit number. The forms "+10", " 10",
  // "1e9" and "10.5" are ones that a lenient number parser would let through.
  const std::vector<Case> cases = {
      {"negative score", "/PostScoreZK.php", with("score", "-5"), 400},
      {"non-numeric score", "/PostScoreZK.php", with("score", "lots"), 400},
      {"decimal score", "/PostScoreZK.php", with("score", "10.5"), 400},
      {"exponent score", "/PostScoreZK.php", with("score", "1e9"), 400},
      {"signed score", "/PostScoreZK.php", with("score", "+10"), 400},
      {"spaced score", "/PostScoreZK.php", with("score", " 10"), 400},
      {"empty score", "/PostScoreZK.php", with("score", ""), 400},
      {"score beyond 32 bits", "/PostScoreZK.php", with("score", "2147483648"), 400},
      {"negative win", "/PostScoreZK.php", with("win", "-1"), 400},
      {"repeated score", "/PostScoreZK.php", repeated, 400},
      {"missing score", "/PostScoreZK.php", without("score"), 400},
      {"missing fail", "/PostScoreZK.php", without("fail"), 400},
      {"table with quote", "/PostScoreZK.php", with("table", "use'Zorvik"), 400},
      {"id with semicolon", "/PostScoreZK.php", with("idUser", "a;b"), 400},
      {"empty id", "/PostScoreZK.php", with("idUser", ""), 400},
      {"long id", "/PostScoreZK.php", with("idUser", std::string(65, 'x')), 400},
      {"name not UTF-8", "/PostScoreZK.php", with("name", "bad\xFF"), 400},
      {"huge name", "/PostScoreZK.php", with("name", std::string(300, 'n')), 400},
      {"country of three letters", "/PostScoreZK.php", with("country", "DEU"), 400},
      {"avatar of another scheme", "/PostScoreZK.php", with("avatar", "javascript:alert(1)"), 400},
      {"avatar with semicolon", "/PostScoreZK.php", with("avatar", "http://a.example/x;y"), 400},
      {"limit zero", "/GetScoreZK.php", {{"table", "useZorvik"}, {"limit", "0"}}, 400},
      {"limit text", "/GetScoreZK.php", {{"table", "useZorvik"}, {"limit", "all"}}, 400},
      {"limit too big", "/GetScoreZK.php", {{"table", "useZorvik"}, {"limit", "1000"}}, 400},
      {"list without table", "/GetDataMultiplayerZK.php", {{"limit", "30"}}, 400},
      {"country list without country",
       "/GetScoreCountryZK.php",
       {{"table", "useZorvik"}, {"limit", "30"}},
       400},
      {"country list, bad country",
       "/GetScoreCountryZK.php",
       {{"table", "useZorvik"}, {"limit", "30"}, {"country", "' OR 1=1 --"}},
       400},
      {"missions of another table", "/GetMissions.php", {{"table", "ChallengeVund"}}, 400},
      {"challenge without table", "/GetChallenge.php", {}, 400},
      {"unknown script", "/Nothing.php", {}, 404},
  };
  // The table holds 21 score posts and one more follows the loop, so a burst of 100 keeps each
  // answer a 400 and not a 429.
  Start({"--post-burst", "100"});  // refused posts count against the rate limit too
  for (const auto& c : cases) {
    auto reply = Form(c.path, c.form);
    ASSERT_TRUE(reply) << c.what << ": no answer";
    EXPECT_EQ(reply->status, c.status) << c.what;
    EXPECT_NE(reply->body, "Done") << c.what;
  }
  EXPECT_EQ(World(), "null") << "nothing refused was stored";
  // The same player can still post after the refusals, and the 10 listed next shows that the
  // repeated 99999 left no trace.
  ExpectDone(PostScore("dev-a", "Ann", "10"));
  EXPECT_EQ(NamesAndScores(World()), (Rows{{"Ann", "10"}}));
}

TEST_P(ScoreServerTest, AnOversizedBodyIsRefusedAndTheServerGoesOn) {
  Start();
  // The name alone is 17 * 1024 = 17408 bytes. The 300-byte name in the bad requests gets a 400,
  // but a body of this size is answered with 413.
  const std::string body = "table=useZorvik&idUser=dev-a&name=" + std::string(17 * 1024, 'x') +
                           "&avatar=Null&score=5&country=Null&win=0&lose=0&fail=0";
  auto reply = client_->Post("/PostScoreZK.php", body, "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 413);
  EXPECT_TRUE(server_->Alive());
  EXPECT_EQ(World(), "null");
  ExpectDone(PostScore("dev-a", "Ann", "5"));
}

TEST_P(ScoreServerTest, AFloodOfPostsIsRefusedWhileListsStillAnswer) {
  // The burst lets three posts through at once, and further ones return at one a minute, too
  // slowly for the five that follow.
  Start({"--posts-per-minute", "1", "--post-burst", "3"});
  for (int i = 0; i < 3; ++i) ExpectDone(PostScore("dev-" + std::to_string(i), "P", "1"));
  for (int i = 0; i < 5; ++i) {
    // dev-x has not posted before and is refused all the same, so the limit does not start afresh
    // with each idUser.
    auto reply = PostScore("dev-x", "Flood", "99");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 429);
  }
  EXPECT_EQ(NamesAndScores(World()).size(), 3u) << "the flood's posts were stored";
  EXPECT_TRUE(server_->Alive());
}

TEST_P(ScoreServerTest, TwoServerProcessesShareOneDatabase) {
  Start();
  ServerProcess second({"--database", database_});
  ASSERT_TRUE(second.Started()) << second.Output();
  httplib::Client other(second.Url());
  ExpectDone(PostScore("dev-a", "Ann", "300"));
  // Written out in full because PostScore only talks to client_. The 100 has to be compared with
  // the 300 in the shared database, as this process never received that post itself.
  auto reply = other.Post("/PostScoreZK.php", httplib::Params{{"table", "useZorvik"},
                                                              {"idUser", "dev-a"},
                                                              {"name", "Ann"},
                                                              {"avatar", "Null"},
                                                              {"score", "100"},
                                                              {"country", "Null"},
                                                              {"win", "0"},
                                                              {"lose", "0"},
                                                              {"fail", "0"}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "Done");
  auto list = other.Post("/GetScoreZK.php", httplib::Params{{"table", "useZorvik"}, {"limit", "30"}});
  ASSERT_TRUE(list);
  EXPECT_EQ(NamesAndScores(list->body), (Rows{{"Ann", "300"}}))
      << "the second process lost the first one's best";
}

TEST_P(ScoreServerTest, TheDaysOffersAreKeptInTheStoreAndSharedByItsProcesses) {
  const std::string scheduleA = dir_ + "/a.txt", scheduleB = dir_ + "/b.txt";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before a server reads it.
  std::ofstream(scheduleA) << "missions * A1;x;0;10;0;100\nmissions * A2;x;1;5;1;2\n"
                              "challenge 2026-12-26 XA;x;RUN;1;3,6\n";
  std::ofstream(scheduleB) << "missions * B1;x;2;8;4;1\n";
  // Takes the client as a parameter so that the same question can go to both processes.
  auto offer = [](httplib::Client& client, const char* path, const char* table) {
    auto reply = client.Post(path, httplib::Params{{"table", table}});
    return reply && reply->status == 200 ? reply->body : "<failed>";
  };
  // 2026-12-26 is day 20813: the rotation's second entry.
  Start({"--schedule", scheduleA, "--today", "2026-12-26"});
  EXPECT_EQ(offer(*client_, "/GetMissions.php", "MissionsVund"), "A2;x;1;5;1;2");
  EXPECT_EQ(offer(*client_, "/GetChallenge.php", "ChallengeVund"), "XA;x;RUN;1;3,6");
  // A second process on the same database, started without a schedule, offers the same.
  ServerProcess other({"--database", database_, "--today", "2026-12-26"});
  ASSERT_TRUE(other.Started()) << other.Output();
  httplib::Client otherClient(other.Url());
  // The second process got no schedule, and its start did not put other offers in place of the
  // stored ones.
  EXPECT_EQ(offer(otherClient, "/GetMissions.php", "MissionsVund"), "A2;x;1;5;1;2");
  // A new schedule replaces the stored offers, for every process.
  server_.reset();
  Start({"--schedule", scheduleB, "--today", "2026-12-27"});
  EXPECT_EQ(offer(*client_, "/GetMissions.php", "MissionsVund"), "B1;x;2;8;4;1");
  // This process has been running since before schedule B was loaded, yet it answers with B's
  // mission. It therefore reads the offers from the store again, not just at its start.
  EXPECT_EQ(offer(otherClient, "/GetMissions.php", "MissionsVund"), "B1;x;2;8;4;1");
  // Schedule B has no challenge, and XA was dated for the day before.
  EXPECT_EQ(offer(*client_, "/GetChallenge.php", "ChallengeVund"), "null");
}

// The lambda makes the backend's name the last part of each test's name, so one backend can be
// picked with a filter. gtest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Backends, ScoreServerTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

// Options and answers that do not depend on the storage backend.
class ServerOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = MakeTempDir(); }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = dir_ + "/" + name;
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // path is returned. That lets callers use the call directly inside a list of arguments.
    std::ofstream(path) << text;
    return path;
  }
  std::string dir_;
};

TEST_F(ServerOptionsTest, OffersComeFromTheScheduleByDate) {
  // Entries with '*' take turns by day number, and a dated entry goes before them on its day. With
  // two missions, 20813 % 2 = 1 picks B and 20814 % 2 = 0 picks A, while the single challenge
  // comes up daily.
  const std::string schedule = WriteFile("schedule.txt",
                                         "# rotation and one dated entry\n"
                                         "missions * A;x;0;10;0;100\n"
                                         "missions * B;x;1;5;1;2\n"
                                         "missions 2026-12-25 XMAS;x;2;25;0;2500\n"
                                         "challenge * C;x;RUN;1;3,6\n");
  struct Case {
    std::string date, mission, challenge;
  };
  // 2026-12-26 is day 20813 (odd: the rotation's second entry), 2026-12-27 day 20814.
  const std::vector<Case> cases = {
      {"2026-12-25", "XMAS;x;2;25;0;2500", "C;x;RUN;1;3,6"},
      {"2026-12-26", "B;x;1;5;1;2", "C;x;RUN;1;3,6"},
      {"2026-12-27", "A;x;0;10;0;100", "C;x;RUN;1;3,6"},
  };
  for (const auto& c : cases) {
    // The three servers use one database file in turn. Each ends with its round of the loop,
    // before the next one opens the file.
    ServerProcess server({"--database", dir_ + "/s.db", "--schedule", schedule, "--today", c.date});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client(server.Url());
    auto mission = client.Post("/GetMissions.php", httplib::Params{{"table", "MissionsVund"}});
    auto challenge = client.Post("/GetChallenge.php", httplib::Params{{"table", "ChallengeVund"}});
    ASSERT_TRUE(mission && challenge);
    EXPECT_EQ(mission->body, c.mission) << c.date;
    EXPECT_EQ(challenge->body, c.challenge) << c.date;
  }
}

TEST_F(ServerOptionsTest, TheDefaultScheduleOffersRecordsOfTheRightShape) {
  ServerProcess server({"--database", dir_ + "/s.db"});
  ASSERT_TRUE(server.Started()) << server.Output();
  httplib::Client client(server.Url());
  auto mission = client.Post("/GetMissions.php", httplib::Params{{"table", "MissionsVund"}});
  auto challenge = client.Post("/GetChallenge.php", httplib::Params{{"table", "ChallengeVund"}});
  ASSERT_TRUE(mission && challenge);
  // A missions record has six fields and a challenge five. Only the shape is checked, since the
  // default offers depend on the day the test runs.
  EXPECT_EQ(Fields(mission->body).size(), 6u) << mission->body;
  EXPECT_EQ(Fields(challenge->body).size(), 5u) << challenge->body;
  EXPECT_NE(Fields(challenge->body)[4].find(','), std::string::npos) << challenge->body;
}

TEST_F(ServerOptionsTest, AScheduleWithoutAKindAnswersNull) {
  const std::string schedule = WriteFile("only-missions.txt", "missions * A;x;0;10;0;100\n");
  ServerProcess server({"--database", dir_ + "/s.db", "--schedule", schedule});
  ASSERT_TRUE(server.Started()) << server.Output();
  httplib::Client client(server.Url());
  // The schedule names missions only, and the answer is the same "null" that an empty score list
  // gives.
  auto challenge = client.Post("/GetChallenge.php", httplib::Params{{"table", "ChallengeVund"}});
  ASSERT_TRUE(challenge);
  EXPECT_EQ(challenge->body, "null");
}

TEST_F(ServerOptionsTest, BadStartOptionsStopTheServerWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--schedule", WriteFile("bad1.txt", "missions * A;x;0;10;0\n")},
       "bad1.txt:1: not a valid missions record"},
      {{"--schedule", WriteFile("bad2.txt", "# ok\nchallenge * C;x;RUN;1;6,3\n")}, "bad2.txt:2:"},
      {{"--schedule", WriteFile("bad3.txt", "missions 2026-02-30 A;x;0;10;0;1\n")}, "bad3.txt:1: date"},
      {{"--schedule", WriteFile("bad4.txt", "quests * A;x;0;10;0;1\n")}, "bad4.txt:1: kind"},
      {{"--schedule", dir_ + "/missing.txt"}, "cannot read"},
      {{"--change-link", "ftp://files.example/app"}, "bad value for --change-link"},
      {{"--change-link", "javascript:alert(1)"}, "bad value for --change-link"},
      {{"--posts-per-minute", "-3"}, "bad value"},
      {{"--frobnicate", "1"}, "unknown option"},
  };
  for (const auto& c : cases) {
    // Runs the program directly, without ServerProcess, because it has to end by itself with exit
    // code 2. Port 0 lets the system choose, so a port in use cannot be the reason for stopping.
    std::vector<std::string> args{ServerBinary(), "--database", dir_ + "/s.db", "--listen", "127.0.0.1:0"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string output;
    EXPECT_EQ(RunProgram(args, output), 2) << c.args[0] << " " << c.args[1];
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
  }
}

TEST_F(ServerOptionsTest, ChangeLinkRedirectsToTheConfiguredAddress) {
  {
    ServerProcess server({"--database", dir_ + "/s.db", "--change-link", "https://zorvik.example/app?id=7"});
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client(server.Url());
    auto reply = client.Get("/Others/ChangeLink.php");
    ASSERT_TRUE(reply);
    // httplib's client does not follow redirects unless told to, so the 302 and its Location can
    // be read here without contacting that address.
    EXPECT_EQ(reply->status, 302);
    EXPECT_EQ(reply->get_header_value("Location"), "https://zorvik.example/app?id=7");
  }
  // Same database file but no option: the 404 shows that the link comes from the command line and
  // is not kept in the store.
  ServerProcess server({"--database", dir_ + "/s.db"});
  ASSERT_TRUE(server.Started()) << server.Output();
  httplib::Client client(server.Url());
  auto reply = client.Get("/Others/ChangeLink.php");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 404);
}

TEST_F(ServerOptionsTest, ScoresSurviveARestartOnTheSameFile) {
  // Both servers get exactly these arguments. The inner scope ends the first process before the
  // second starts, so the score can only come from the file.
  const std::vector<std::string> args{"--database", dir_ + "/s.db"};
  {
    ServerProcess server(args);
    ASSERT_TRUE(server.Started()) << server.Output();
    httplib::Client client(server.Url());
    auto reply = client.Post("/PostScoreZK.php", httplib::Params{{"table", "useZorvik"},
                                                                 {"idUser", "d"},
                                                                 {"name", "Ann"},
                                                                 {"avatar", "Null"},
                                                                 {"score", "42"},
                                                                 {"country", "Null"},
                                                                 {"win", "0"},
                                                                 {"lose", "0"},
                                                                 {"fail", "0"}});
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->body, "Done");
  }
  ServerProcess server(args);
  ASSERT_TRUE(server.Started()) << server.Output();
  httplib::Client client(server.Url());
  auto reply = client.Post("/GetScoreZK.php", httplib::Params{{"table", "useZorvik"}, {"limit", "30"}});
  ASSERT_TRUE(reply);
  // The list holds a single row, so the whole body can be split as one line: field 0 is the name
  // and field 2 the score.
  EXPECT_EQ(Fields(reply->body)[0], "Ann");
  EXPECT_EQ(Fields(reply->body)[2], "42");
}

}  // namespace
}  // namespace zorvik::server::test

// The web leaderboard as a real browser draws it: headless Chromium loads the page
// from a test server and the rendered rows are read back from its DOM.
#include "ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>
#include <filesystem>
#include <regex>

namespace zorvik::server::test {
namespace {

namespace fs = std::filesystem;

// Gives the first path that exists, or an empty string, which SetUp turns into a skip.
std::string FindChromium() {
  for (const char* candidate : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
    if (fs::exists(candidate)) return candidate;
  }
  return {};
}

class LeaderboardBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium_ = FindChromium();
    // The skip leaves SetUp at once, but TearDown still runs. dir_ and server_ are then empty,
    // which is why TearDown tests dir_ before removing it.
    if (chromium_.empty()) GTEST_SKIP() << "web leaderboard not tested in a browser: chromium not installed";
    dir_ = MakeTempDir();
    server_ = std::make_unique<ServerProcess>(std::vector<std::string>{"--database", dir_ + "/s.db"});
    ASSERT_TRUE(server_->Started()) << server_->Output();
    client_ = std::make_unique<httplib::Client>(server_->Url());
  }
  void TearDown() override {
    // The server goes first because its database file lies in the folder removed next.
    server_.reset();
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }
  void Post(const std::string& id, const std::string& name, const std::string& score,
            const std::string& country, const std::string& win) {
    auto reply = client_->Post("/PostScoreZK.php", httplib::Params{{"table", "useZorvik"},
                                                                   {"idUser", id},
                                                                   {"name", name},
                                                                   {"avatar", "Null"},
                                                                   {"score", score},
                                                                   {"country", country},
                                                                   {"win", win},
                                                                   {"lose", "0"},
                                                                   {"fail", "0"}});
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->body, "Done");
  }
  // The page's DOM after its script ran.
  std::string RenderedPage(const std::string& query) {
    // The profile lies in the test's folder, so no earlier browser state gets in and it is removed
    // with the rest. The virtual time budget lets the page's script and its requests run before
    // the DOM is dumped.
    std::vector<std::string> args{chromium_,
                                  "--headless",
                                  "--disable-gpu",
                                  "--no-first-run",
                                  "--user-data-dir=" + dir_ + "/profile",
                                  "--virtual-time-budget=10000"};
    if (getuid() == 0) args.push_back("--no-sandbox");  // the sandbox refuses to start as root
    args.push_back("--dump-dom");
    args.push_back(server_->Url() + "/" + query);
    std::string output;
    // An EXPECT, as gtest's ASSERT macros can only be used in functions that return void. On
    // failure the output still goes back to the caller.
    EXPECT_EQ(RunProgram(args, output), 0) << output;
    return output;
  }
  // Text of the name cells of one table, in order.
  static std::vector<std::string> Names(const std::string& dom, const std::string& tableId) {
    // With no such table start is npos, and a search from there gives npos too. The marker
    // returned then shows up in the caller's comparison, where an empty list could pass for a
    // table without rows.
    const auto start = dom.find("<table id=\"" + tableId + "\"");
    const auto end = dom.find("</table>", start);
    if (start == std::string::npos || end == std::string::npos) return {"<no table " + tableId + ">"};
    const std::string table = dom.substr(start, end - start);
    std::vector<std::string> names;
    // The cell's content may hold no '<'. A name that had become an element would not match, so
    // its row would be absent from the list.
    static const std::regex cell(R"(<td class="name">([^<]*)</td>)");
    for (std::sregex_iterator it(table.begin(), table.end(), cell), last; it != last; ++it) {
      names.push_back((*it)[1]);
    }
    return names;
  }

  std::string chromium_, dir_;
  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(LeaderboardBrowserTest, ThePageShowsTheTablesWithNamesAsText) {
  Post("dev-a", "Ann", "300", "DE", "0");
  Post("dev-b", "<img src=x onerror=alert(1)>", "900", "FR", "2");
  Post("dev-c", "Cat & \"Co\"", "600", "DE", "1");
  const std::string dom = RenderedPage("?country=DE");
  ASSERT_NE(dom.find("data-loaded=\"yes\""), std::string::npos) << "the page's script did not finish:\n"
                                                                << dom;
  // The DOM dump writes '<', '>' and '&' in text as entities but leaves quotes alone. World ranks
  // by score (900, 600, 300) and multiplayer by wins (2, 1, 0), which gives the same order here.
  EXPECT_EQ(Names(dom, "world"),
            (std::vector<std::string>{"&lt;img src=x onerror=alert(1)&gt;", "Cat &amp; \"Co\"", "Ann"}));
  EXPECT_EQ(Names(dom, "countryTable"), (std::vector<std::string>{"Cat &amp; \"Co\"", "Ann"}));
  EXPECT_EQ(Names(dom, "multiplayer"),
            (std::vector<std::string>{"&lt;img src=x onerror=alert(1)&gt;", "Cat &amp; \"Co\"", "Ann"}));
  // A real element is written out with its attribute in quotes, src="x", while the name as text
  // keeps src=x. The quotes tell the two apart.
  EXPECT_EQ(dom.find("<img src=\"x\""), std::string::npos) << "a name became markup";
  EXPECT_NE(dom.find("src=\"/avatar/"), std::string::npos) << "rows carry their avatars";
}

}  // namespace
}  // namespace zorvik::server::test

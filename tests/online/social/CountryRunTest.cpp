// The real binary with a fixed position and a stand-in geocoder: the country the
// reply names is stored, and the results page's score post carries it to the score
// server, which lists the player in that country.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>
#include <string>

#include "../../server/ServerProcess.h"
#include "GeocoderServer.h"
#include "core/SaveLoadData.h"
#include "support/GameLaunch.h"

namespace zk::test {
namespace {

using zorvik::server::test::ServerProcess;

class CountryRun : public GameLaunchTest {
 protected:
  CountryRun() : GameLaunchTest("zorvik-country-", "--seed 1 --lang en_US.UTF-8 ") {}
  void SetUp() override {
    GameLaunchTest::SetUp();
    FinishFirstRun();
  }
  std::string StoredCountry() {
    std::string code;
    EditStore([&] { code = SaveLoadData::LoadData("CodeCountry", true); });
    return code;
  }
  // The country list the score server gives for a code.
  static std::string CountryList(const ServerProcess& server, const std::string& code) {
    httplib::Client client(server.Url());
    auto reply = client.Post("/GetScoreCountryZK.php",
                             httplib::Params{{"table", "useZorvik"}, {"limit", "30"}, {"country", code}});
    return reply && reply->status == 200 ? reply->body : "(no reply)";
  }
  // A run that ends on the new-best page at about 28 s; the tap opens the results page,
  // which posts the best score. The fix comes 2 s after the start.
  static constexpr const char* kRun = "4 tap 240 400\n8.83 swipe up\n33.5 tap 240 400\n";
};

TEST_F(CountryRun, TheLocationsCountryIsStoredAndPosted) {
  EXPECT_EQ(StoredCountry(), "US");  // the first launch's, from the language
  GeocoderServer geocoder;
  ServerProcess server({"--database", (dir / "server.db").string()});
  ASSERT_TRUE(server.Started()) << server.Output();
  const Json report = Launch(kRun, 600,
                             "--score-server " + server.Url() + " --geocoding-server " + geocoder.Url() +
                                 " --location 21.0285,105.8542 ");
  ASSERT_EQ(geocoder.Hits().size(), 1u);
  EXPECT_EQ(geocoder.Hits()[0].params, (httplib::Params{{"latlng", "21.0285,105.8542"}, {"sensor", "true"}}));
  EXPECT_EQ(StoredCountry(), "VN");
  ASSERT_TRUE(report.Get("online")->Get("posted")->AsBool());
  const std::string vn = CountryList(server, "VN");
  EXPECT_NE(vn.find(";" + std::to_string(std::lround(report.Get("totalScore")->AsNumber()))),
            std::string::npos)
      << vn;
  EXPECT_EQ(CountryList(server, "US"), "null");
}

TEST_F(CountryRun, WithTheGeocoderDownTheStoredCodeStaysAndIsPosted) {
  ServerProcess server({"--database", (dir / "server.db").string()});
  ASSERT_TRUE(server.Started()) << server.Output();
  const std::string nobody = "http://127.0.0.1:" + std::to_string(zorvik::server::test::FreePort());
  const Json report = Launch(
      kRun, 600,
      "--score-server " + server.Url() + " --geocoding-server " + nobody + " --location 21.0285,105.8542 ");
  EXPECT_EQ(StoredCountry(), "US");
  ASSERT_TRUE(report.Get("online")->Get("posted")->AsBool());
  EXPECT_NE(CountryList(server, "US"), "null");
}

}  // namespace
}  // namespace zk::test

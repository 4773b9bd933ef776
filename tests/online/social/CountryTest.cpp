// Country detection: the code from the system language, the geocoding reply read
// the way the service writes it, and the whole location task against a stand-in
// geocoder on 127.0.0.1.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "../../server/ServerProcess.h"
#include "GeocoderServer.h"
#include "core/SaveLoadData.h"
#include "online/FloatText.h"
#include "online/GeocodingReply.h"
#include "online/GetCountryPlayer.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Location.h"
#include "platform/services/ServiceSettings.h"
#include "support/FreshGameState.h"

namespace zk::test {
namespace {

// The text must be the shortest that gives the same float again, so 21.0285f prints as "21.0285"
// and not with the further digits of its binary value. Very small and very large values switch to
// an exponent of at least two digits, as in "1E-06".
TEST(FloatText, ShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {1234.f, "1234"},        {1234.5f, "1234.5"},      {0.f, "0"},
      {-0.5f, "-0.5"},         {21.0285f, "21.0285"},    {105.8542f, "105.8542"},
      {-33.8688f, "-33.8688"}, {16777216.f, "16777216"}, {0.1f, "0.1"},
      {1e-6f, "1E-06"},        {3e20f, "3E+20"},         {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.value;
  EXPECT_EQ(FloatText(std::nanf("")), "NaN");
}

// Latitude comes before longitude, separated by a bare comma, and negative values keep their sign.
// The scheme and host are taken from the base as given.
TEST(GeocodingReply, AddressCarriesOnlyThePositionAndSensor) {
  EXPECT_EQ(GeocodingReply::Address("http://127.0.0.1:9", 21.0285f, 105.8542f),
            "http://127.0.0.1:9/maps/api/geocode/xml?latlng=21.0285,105.8542&sensor=true");
  EXPECT_EQ(GeocodingReply::Address("https://geo.example", -33.5f, -70.25f),
            "https://geo.example/maps/api/geocode/xml?latlng=-33.5,-70.25&sensor=true");
}

// Both arguments go in as raw markup without escaping, so a caller can pass whole result elements,
// an empty string, or a status with spaces around it.
std::string WithStatus(const std::string& status, const std::string& results) {
  return "<GeocodeResponse><status>" + status + "</status>" + results + "</GeocodeResponse>";
}

// Builds a small document whose entities nest: l0 is "lol" and each of l1 to l9 names the previous
// one ten times, so a full expansion of l9 would be 10^9 copies, 3 billion characters. Status and
// component type are valid, which leaves the short name as the only ground for refusal.
std::string BillionLaughs() {
  std::string t = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n <!ENTITY l0 \"lol\">\n";
  for (int i = 1; i <= 9; ++i) {
    t += " <!ENTITY l" + std::to_string(i) + " \"";
    // Ten references to the level below; the first round writes l1 as ten times &l0;.
    for (int k = 0; k < 10; ++k) t += "&l" + std::to_string(i - 1) + ";";
    t += "\">\n";
  }
  return t +
         "]>\n<GeocodeResponse><status>OK</status><result><address_component><short_name>&l9;</short_name>"
         "<type>country</type></address_component></result></GeocodeResponse>";
}

// Only components directly under the first result count, and a component may carry several types
// in any order. A country in a second result or inside the geometry is not used, and the code must
// be two capital letters.
TEST(GeocodingReply, ReadsTheFirstCountryComponentOfTheFirstResult) {
  const std::string country =
      "<address_component><short_name>FR</short_name><type>political</type>"
      "<type>country</type></address_component>";
  struct Case {
    const char* what;
    std::string reply;
    std::optional<std::string> code;
    const char* problem;  // part of the reason, when refused
  } cases[] = {
      {"the recorded reply", kVietnamReply, "VN", ""},
      {"type before short name",
       WithStatus("OK",
                  "<result><address_component><type>country</type>"
                  "<short_name>DE</short_name></address_component></result>"),
       "DE", ""},
      {"a country typed second", WithStatus("OK", "<result>" + country + "</result>"), "FR", ""},
      {"no country component",
       WithStatus("OK",
                  "<result><address_component><short_name>HN</short_name>"
                  "<type>locality</type></address_component></result>"
                  "<result>" +
                      country + "</result>"),
       std::nullopt, "no country component"},
      {"a country only outside the result's own components",
       WithStatus("OK", "<result><geometry>" + country + "</geometry></result>"), std::nullopt,
       "no country component"},
      {"an empty result", WithStatus("ZERO_RESULTS", ""), std::nullopt, "ZERO_RESULTS"},
      {"a refusal", WithStatus("REQUEST_DENIED", "<error_message>key</error_message>"), std::nullopt,
       "REQUEST_DENIED"},
      {"status with spaces", WithStatus(" OK ", "<result>" + country + "</result>"), std::nullopt,
       "answered"},
      {"no status", "<GeocodeResponse><result>" + country + "</result></GeocodeResponse>", std::nullopt,
       "no status"},
      {"no result", WithStatus("OK", ""), std::nullopt, "no result"},
      {"malformed", "<GeocodeResponse><status>OK</status><result>", std::nullopt, "not well-formed"},
      {"not XML at all", "{\"status\": \"OK\"}", std::nullopt, "not well-formed"},
      {"empty body", "", std::nullopt, "not well-formed"},
      {"entity declarations", BillionLaughs(), std::nullopt, "two-letter"},
      {"lower case",
       WithStatus("OK",
                  "<result><address_component><short_name>vn</short_name>"
                  "<type>country</type></address_component></result>"),
       std::nullopt, "two-letter"},
      {"no short name",
       WithStatus("OK",
                  "<result><address_component><long_name>France</long_name>"
                  "<type>country</type></address_component></result>"),
       std::nullopt, "two-letter"},
      {"a long text",
       WithStatus("OK", "<result><address_component><short_name>" + std::string(5000, 'A') +
                            "</short_name><type>country</type></address_component></result>"),
       std::nullopt, "two-letter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problem;
    EXPECT_EQ(GeocodingReply::Country(c.reply, &problem), c.code);
    // The reason is compared only for refused replies; the accepted rows leave their part empty.
    if (!c.code) EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

// The task on a fresh game state: a fake location service, the HTTP client of the
// test's engine, the geocoder's address as the setting.
class CountryDetection : public ::testing::Test {
 protected:
  void SetUp() override {
    RestoreGameState();
    HttpClient::Install(engine_);
    auto location = std::make_unique<FakeLocation>();
    // The raw pointer is taken before ownership moves to Location, so tests can still change the
    // fake and read its counters. It is good only until TearDown replaces the backend.
    location_ = location.get();
    location_->latitude = 21.0285f;
    location_->longitude = 105.8542f;
    Location::SetBackend(std::move(location));
    PointAt(geocoder_.Url());
    // The sink captures this fixture, so TearDown has to put the previous one back before the
    // fixture is destroyed. Lines below warning level are dropped, which lets tests count warnings
    // exactly.
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings_.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::SetSink(previousSink_);
    Location::SetBackend(nullptr);
    ServiceSettings::SetCurrent({});
  }
  // Replaces the whole settings object, so fields not set here go back to their defaults. The
  // short connect timeout keeps a test with no server from waiting long.
  void PointAt(const std::string& base) {
    ServiceSettings settings;
    settings.geocodingServer = base;
    settings.httpConnectTimeoutSeconds = 2;
    ServiceSettings::SetCurrent(settings);
  }
  void SetLanguage(std::string language) {
    auto device = std::make_unique<FakeDevice>();
    device->language = std::move(language);
    Device::SetBackend(std::move(device));
  }
  static std::string Stored() { return SaveLoadData::LoadData("CodeCountry", true); }
  // Starts the component and runs frames until done holds, at most `seconds` of game time.
  void Detect(const std::function<bool()>& done, float seconds = 5, GameObject** holder = nullptr) {
    // Every call adds a new object to the same engine and leaves the earlier ones in place, so a
    // second call acts like a new start of the component on whatever is stored by then.
    GameObject* object = engine_.CreateObject("DataGame");
    object->AddComponent<GetCountryPlayer>();
    if (holder) *holder = object;
    // The condition is tested before each frame, so one that already holds runs no frame at all.
    // The limit is in frames: 5 seconds are 300, 19.5 seconds are 1170.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
      engine_.Step(1.f / 60);
      // Game time moves 1/60 s a frame whatever the clock says, while the request needs real time
      // on the server's thread. Without this pause the frames could run out before the reply
      // arrives.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  Engine engine_;
  GeocoderServer geocoder_;
  FakeLocation* location_ = nullptr;
  std::vector<std::string> warnings_;
  Log::Sink previousSink_;
};

TEST_F(CountryDetection, ALocationReplacesTheLanguagesCodeAndTheServiceSeesOnlyThePosition) {
  Detect([&] { return Stored() == "VN"; });
  EXPECT_EQ(Stored(), "VN");
  ASSERT_EQ(geocoder_.Hits().size(), 1u);
  // Hits() returns a copy of the list, so the entry is copied out of that temporary instead of
  // being held by reference.
  const GeocoderServer::Hit hit = geocoder_.Hits()[0];
  EXPECT_EQ(hit.path, "/maps/api/geocode/xml");
  EXPECT_EQ(hit.params, (httplib::Params{{"latlng", "21.0285,105.8542"}, {"sensor", "true"}}));
  EXPECT_EQ(location_->starts, 1);
  EXPECT_EQ(location_->status, LocationServiceStatus::Stopped);  // stopped before the request
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(CountryDetection, AStoredCodeIsReplacedByALookupButNotByTheLanguage) {
  // The code is stored before the component starts, so the language finds an answer already there
  // and must leave it alone.
  SaveLoadData::SaveData("CodeCountry", "DE", true);
  location_->enabled = false;
  SetLanguage("Czech");
  // The condition never holds, so all 30 frames run. Showing that nothing changes needs the full
  // time.
  Detect([] { return false; }, 0.5f);
  EXPECT_EQ(Stored(), "DE");

  location_->enabled = true;
  Detect([&] { return Stored() == "VN"; });
  EXPECT_EQ(Stored(), "VN");
}

TEST_F(CountryDetection, WithTheLocationOffTheLanguageDecidesAndNothingIsAsked) {
  struct Case {
    const char* language;
    const char* code;
  } cases[] = {{"Czech", "HK"}, {"English", "US"}, {"Klingon", "Null"}, {"Unknown", "Null"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    RestoreGameState();
    SetLanguage(c.language);
    location_->enabled = false;
    Detect([] { return false; }, 0.2f);
    EXPECT_EQ(Stored(), c.code);
  }
  // "Null" is no answer: the next start asks the language again.
  SetLanguage("Japanese");
  // No state is restored after the loop, so the store still holds "Null" from its last case; "JP"
  // can only come from asking the language again.
  Detect([] { return false; }, 0.2f);
  EXPECT_EQ(Stored(), "JP");
  // Checked once at the end, this covers all five starts of the test.
  EXPECT_TRUE(geocoder_.Hits().empty());
  EXPECT_EQ(location_->starts, 0);
}

TEST_F(CountryDetection, RepliesThatNameNoCountryKeepTheStoredCode) {
  const std::pair<const char*, std::string> replies[] = {
      {"no country", WithStatus("OK",
                                "<result><address_component><short_name>HN</short_name>"
                                "<type>locality</type></address_component></result>")},
      {"refused", WithStatus("OVER_QUERY_LIMIT", "")},
      {"malformed", "<GeocodeResponse><status>OK</status"},
      {"entity declarations", BillionLaughs()},
  };
  for (const auto& [what, reply] : replies) {
    SCOPED_TRACE(what);
    RestoreGameState();
    SaveLoadData::SaveData("CodeCountry", "FR", true);
    warnings_.clear();
    // The server lives through the whole test and its hits add up, so each case waits for one more
    // than it found. The second case starts at 1 and waits for 2.
    const size_t before = geocoder_.Hits().size();
    geocoder_.Answer(reply);
    // The stored code is meant to stay the same and cannot signal the end, so the wait is for both
    // the request and its warning.
    Detect([&] { return geocoder_.Hits().size() > before && !warnings_.empty(); });
    EXPECT_EQ(Stored(), "FR");
    EXPECT_EQ(warnings_.size(), 1u);
  }
}

TEST_F(CountryDetection, AFailedRequestStoresNothingAndSaysSoOnce) {
  // French gives "FR" while the error page's body names "VN", so the stored code shows whether
  // that body was used.
  SetLanguage("French");
  // An error page of the right shape still counts as a failed request.
  geocoder_.Answer(kVietnamReply, 500);
  Detect([&] { return !warnings_.empty(); });
  EXPECT_EQ(Stored(), "FR");
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("geocoding request failed"), std::string::npos) << warnings_[0];

  // Nobody listening: the connection is refused.
  RestoreGameState();
  SetLanguage("French");
  // The warning from the first half would satisfy the condition below before the first frame, and
  // the second request would never be made.
  warnings_.clear();
  PointAt("http://127.0.0.1:" + std::to_string(zorvik::server::test::FreePort()));
  Detect([&] { return !warnings_.empty(); });
  EXPECT_EQ(Stored(), "FR");
  EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(CountryDetection, AFixThatNeverComesEndsTheTaskAfterTwentySecondsWithoutARequest) {
  // One status never leaves the starting phase and the other reports a failure; both must end with
  // one stop, one warning and no request.
  for (LocationServiceStatus status : {LocationServiceStatus::Initializing, LocationServiceStatus::Failed}) {
    RestoreGameState();
    warnings_.clear();
    location_->statusAfterStart = status;
    // The fake is shared by both rounds, so its counter starts again from zero.
    location_->stops = 0;
    // The 25 seconds lie above the twenty the task may wait, so the loop ends by the warning and
    // not by its limit. The default of 5 would be too short for the initializing case.
    Detect([&] { return !warnings_.empty(); }, 25);
    EXPECT_EQ(location_->stops, 1);
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(geocoder_.Hits().empty());
  }
  // Still initializing after 19 waits: the task is still waiting; switched off while it
  // waits, the component leaves the service stopped.
  RestoreGameState();
  warnings_.clear();
  location_->stops = 0;
  location_->statusAfterStart = LocationServiceStatus::Initializing;
  GameObject* holder = nullptr;
  // 1170 frames stop just short of the twenty seconds, with the task still pending and its object
  // handed back through holder.
  Detect([] { return false; }, 19.5f, &holder);
  EXPECT_EQ(location_->stops, 0);
  EXPECT_TRUE(warnings_.empty());
  // Deactivating the object has to stop the service at once, with no further frame run before the
  // check.
  holder->SetActive(false);
  EXPECT_EQ(location_->stops, 1);
  EXPECT_EQ(location_->status, LocationServiceStatus::Stopped);
}

}  // namespace
}  // namespace zk::test

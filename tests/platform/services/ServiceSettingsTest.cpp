#include <gtest/gtest.h>
#include <stdlib.h>

#include "TestSupport.h"
#include "platform/services/ServiceSettings.h"

namespace zk::test {
namespace {

TEST(ServiceSettings, BaseAddressesAreNormalisedOrRefused) {
  struct Case {
    const char* in;
    const char* out;  // nullptr: refused
  } cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"HTTPS://Scores.example.org/", "https://Scores.example.org"},
      {"  http://host/zorvik//  ", "http://host/zorvik"},
      {"http://[::1]:9000", "http://[::1]:9000"},
      {"ftp://host", nullptr},
      {"file:///tmp", nullptr},
      {"host:8080", nullptr},
      {"http://user:secret@host", nullptr},
      {"http://host/path?x=1", nullptr},
      {"http://host/#frag", nullptr},
      {"http://ho st", nullptr},
      {"http://", nullptr},
  };
  for (const Case& c : cases) {
    auto got = NormalizeBaseAddress(c.in);
    if (c.out) {
      ASSERT_TRUE(got.has_value()) << c.in;
      EXPECT_EQ(*got, c.out);
    } else {
      EXPECT_FALSE(got.has_value()) << c.in << " gave " << got.value_or("");
    }
  }
}

TEST(ServiceSettings, PositionsParseWithinRange) {
  auto p = ParseGeoPosition("21.0285,105.8542");
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->latitude, 21.0285f);
  EXPECT_FLOAT_EQ(p->longitude, 105.8542f);
  auto q = ParseGeoPosition(" -33.9 , +18.4 ");
  ASSERT_TRUE(q);
  EXPECT_FLOAT_EQ(q->latitude, -33.9f);
  EXPECT_FLOAT_EQ(q->longitude, 18.4f);
  for (const char* bad : {"", "21.0", "91,0", "0,181", "a,b", "1,2,3", "nan,0", "inf,0", "1e9,0", "1,"})
    EXPECT_FALSE(ParseGeoPosition(bad)) << bad;
}

TEST(ServiceSettings, OptionsApplyOrExplainWithoutChangingAnything) {
  ServiceSettings s;
  std::string error;
  EXPECT_TRUE(ServiceSettings::IsOption("--location"));
  EXPECT_FALSE(ServiceSettings::IsOption("--seed"));
  EXPECT_TRUE(ServiceSettings::ApplyOption(s, "--score-server", "http://10.0.0.2:8000/", error));
  EXPECT_EQ(s.scoreServer, "http://10.0.0.2:8000");
  EXPECT_TRUE(ServiceSettings::ApplyOption(s, "--location", "10.5,-20.25", error));
  ASSERT_TRUE(s.location);
  EXPECT_FLOAT_EQ(s.location->longitude, -20.25f);
  EXPECT_TRUE(ServiceSettings::ApplyOption(s, "--http-timeout", "2.5", error));
  EXPECT_FLOAT_EQ(s.httpTimeoutSeconds, 2.5f);

  const ServiceSettings before = s;
  for (auto [name, value] : {std::pair{"--score-server", "gopher://x"}, std::pair{"--location", "200,0"},
                             std::pair{"--http-connect-timeout", "0"},
                             std::pair{"--privacy-url", "file:///x"}, std::pair{"--nonsense", "1"}}) {
    error.clear();
    EXPECT_FALSE(ServiceSettings::ApplyOption(s, name, value, error)) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
  EXPECT_EQ(s.scoreServer, before.scoreServer);
  EXPECT_FLOAT_EQ(s.location->latitude, before.location->latitude);
  EXPECT_FLOAT_EQ(s.httpConnectTimeoutSeconds, before.httpConnectTimeoutSeconds);
  EXPECT_NE(ServiceSettings::OptionsUsage().find("--geocoding-server"), std::string::npos);
}

// The id goes into the store page's address: only an application id's characters.
TEST(ServiceSettings, TheStoreAppIdTakesOnlyAnIdsCharacters) {
  struct Case {
    const char* id;
    bool ok;
  } cases[] = {
      {"com.zorvik.runner", true}, {"a", true}, {"org.game_2.x", true},
      {"", false}, {"-rf", false}, {"1com.x", false}, {"com.x&id=evil", false},
      {"com.x y", false}, {"com/x", false}, {"com.x\n", false},
  };
  for (const Case& c : cases) {
    ServiceSettings s;
    std::string error;
    EXPECT_EQ(ServiceSettings::ApplyOption(s, "--store-app-id", c.id, error), c.ok) << c.id;
    EXPECT_EQ(s.storeAppId, c.ok ? c.id : ServiceSettings().storeAppId) << c.id;
  }
  EXPECT_FALSE(IsStoreAppId(std::string(151, 'a')));
  ServiceSettings s;
  std::string error;
  EXPECT_TRUE(ServiceSettings::ApplyOption(s, "--store-server", "https://Store.example/", error)) << error;
  EXPECT_EQ(s.storeServer, "https://Store.example");
  EXPECT_FALSE(ServiceSettings::ApplyOption(s, "--store-server", "javascript:alert(1)", error));
}

TEST(ServiceSettings, EnvironmentOverridesDefaultsAndBadValuesAreLogged) {
  setenv("ZORVIK_SCORE_SERVER", "https://scores.example.org", 1);
  setenv("ZORVIK_LOCATION", "21.03,105.85", 1);
  setenv("ZORVIK_GEOCODING_SERVER", "not an address", 1);
  LogRecorder log;
  ServiceSettings s = ServiceSettings::FromEnvironment();
  unsetenv("ZORVIK_SCORE_SERVER");
  unsetenv("ZORVIK_LOCATION");
  unsetenv("ZORVIK_GEOCODING_SERVER");
  EXPECT_EQ(s.scoreServer, "https://scores.example.org");
  ASSERT_TRUE(s.location);
  EXPECT_FLOAT_EQ(s.location->latitude, 21.03f);
  EXPECT_EQ(s.geocodingServer, ServiceSettings().geocodingServer);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("ZORVIK_GEOCODING_SERVER"));
  EXPECT_FALSE(ServiceSettings::FromEnvironment().location);
}

}  // namespace
}  // namespace zk::test

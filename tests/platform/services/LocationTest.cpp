#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/services/Location.h"

namespace zk::test {
namespace {

TEST(Location, DisabledUnlessAPositionIsGiven) {
  Location::SetBackend(nullptr);
  EXPECT_FALSE(Location::IsEnabledByUser());
  Location::Start();
  EXPECT_EQ(Location::Status(), LocationServiceStatus::Stopped);
  EXPECT_EQ(Location::LastLatitude(), 0.f);
}

TEST(Location, AFixedPositionRunsAfterItsStartUpTimeOnTheEngineClock) {
  Engine engine;
  Location::SetBackend(MakeFixedLocation({21.0285f, 105.8542f}, 1.5f));
  EXPECT_TRUE(Location::IsEnabledByUser());
  EXPECT_EQ(Location::Status(), LocationServiceStatus::Stopped);
  engine.Step(0.5f);
  Location::Start();
  EXPECT_EQ(Location::Status(), LocationServiceStatus::Initializing);
  EXPECT_EQ(Location::LastLatitude(), 0.f);  // no fix yet
  for (int i = 0; i < 14; ++i) engine.Step(0.1f);
  EXPECT_EQ(Location::Status(), LocationServiceStatus::Initializing);
  engine.Step(0.1f);
  EXPECT_EQ(Location::Status(), LocationServiceStatus::Running);
  EXPECT_FLOAT_EQ(Location::LastLatitude(), 21.0285f);
  EXPECT_FLOAT_EQ(Location::LastLongitude(), 105.8542f);
  Location::Stop();
  EXPECT_EQ(Location::Status(), LocationServiceStatus::Stopped);
  EXPECT_FLOAT_EQ(Location::LastLongitude(), 105.8542f);  // the last fix stays readable
  Location::SetBackend(nullptr);
}

TEST(Location, StartUpCountsRealTimeWhileTheGameIsPaused) {
  Engine engine;
  engine.SetTimeScale(0);
  Location::SetBackend(MakeFixedLocation({1, 2}, 1.f));
  Location::Start();
  for (int i = 0; i < 11; ++i) engine.Step(0.1f);
  EXPECT_EQ(Location::Status(), LocationServiceStatus::Running);
  Location::SetBackend(nullptr);
}

}  // namespace
}  // namespace zk::test

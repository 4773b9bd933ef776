/*
 * Installs the desktop backends with one call, checks that the HTTP client, settings, location,
 * device identifier and preferences answer through their usual entry points, then installs again
 * over the same folder with default settings. Last, it looks for the stored files once the engine
 * is gone.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Location.h"
#include "platform/services/SqlitePreferences.h"

namespace zk::test {
namespace {

TEST(DesktopServices, OneCallInstallsEveryRealBackend) {
  ScratchDir dir;
  const std::string data = (dir / "zorvik").string();
  ServiceSettings settings;
  settings.scoreServer = "http://127.0.0.1:9";
  settings.location = GeoPosition{48.85f, 2.35f};
  settings.httpTimeoutSeconds = 3.f;
  {
    Engine engine;
    std::string busy;
    ASSERT_TRUE(InstallDesktopServices(engine, data, settings, busy)) << busy;
    // Has to be an assertion that stops the test, because the next line dereferences the client.
    ASSERT_NE(engine.GetSystem<HttpClient>(), nullptr);
    EXPECT_FLOAT_EQ(engine.GetSystem<HttpClient>()->Settings().timeoutSeconds, 3.f);
    EXPECT_EQ(ServiceSettings::Current().scoreServer, "http://127.0.0.1:9");
    EXPECT_TRUE(Location::IsEnabledByUser());
    EXPECT_TRUE(IsDeviceIdentifier(Device::UniqueIdentifier()));
    PlayerPrefs::SetString("SaveCoin", "12");
    EXPECT_TRUE(PlayerPrefs::Save());

    // Again: replaces, adds no second client.
    ASSERT_TRUE(InstallDesktopServices(engine, data, ServiceSettings{}, busy));
    // Default settings carry no position, so location turns off, while the saved coins are read
    // back from the same folder.
    EXPECT_FALSE(Location::IsEnabledByUser());
    EXPECT_EQ(PlayerPrefs::GetString("SaveCoin"), "12");
  }
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / kPreferencesFileName));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / kDeviceIdFileName));
  // These backends and settings are global and outlive the engine. Resetting them here keeps them
  // out of later tests and happens before the scratch folder leaves scope.
  PlayerPrefs::SetBackend(nullptr);
  Device::SetBackend(nullptr);
  Location::SetBackend(nullptr);
  ServiceSettings::SetCurrent({});
}

}  // namespace
}  // namespace zk::test

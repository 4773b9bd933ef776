/*
 * Sets up the outside-world services of a desktop run in one call. The preferences store is opened
 * first because it alone can refuse, and nothing has been installed by then. The device comes
 * after the store, since settling its identifier reads and may replace that store. Location and
 * HTTP follow from the settings.
 */
#include "platform/services/DesktopServices.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Location.h"
#include "platform/services/SqlitePreferences.h"

namespace zk {

bool InstallDesktopServices(Engine& engine, const std::string& dataDir, const ServiceSettings& settings,
                            std::string& problem) {
  // The installed store may be this folder's, with saves still on their way to disk.
  PlayerPrefs::WaitUntilWritten();
  auto store = OpenSqlitePreferences(dataDir, &problem);
  if (!store) return false;
  ServiceSettings::SetCurrent(settings);
  PlayerPrefs::SetBackend(std::move(store));
  auto device = std::make_unique<DesktopDevice>(dataDir);
  device->SetLocale(settings.systemLocale);
  // Runs before the device becomes the installed one, so game code does not meet an unsettled
  // identifier.
  device->SettleIdentifier();
  Device::SetBackend(std::move(device));
  if (settings.location) {
    Location::SetBackend(MakeFixedLocation(*settings.location, settings.locationStartSeconds));
    Log::Info("location: fixed at ", settings.location->latitude, ",", settings.location->longitude);
  } else {
    Location::SetBackend(MakeDisabledLocation());
  }
  HttpSettings http;
  http.connectTimeoutSeconds = settings.httpConnectTimeoutSeconds;
  http.timeoutSeconds = settings.httpTimeoutSeconds;
  HttpClient::Install(engine, http);
  return true;
}

}  // namespace zk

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

void InstallDesktopServices(Engine& engine, const std::string& dataDir, const ServiceSettings& settings) {
  ServiceSettings::SetCurrent(settings);
  PlayerPrefs::SetBackend(OpenSqlitePreferences(dataDir));
  Device::SetBackend(MakeDesktopDevice(dataDir, settings.systemLocale));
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
}

}  // namespace zk

#pragma once
// One call for a desktop front end: every outside-world service of the engine,
// backed by the real thing.

#include <string>

#include "platform/services/ServiceSettings.h"

namespace zk {

class Engine;

/// Creates dataDir if needed and installs into the engine and the facades:
///  - PlayerPrefs: the SQLite store in dataDir (memory only, logged, when unusable),
///    which holds the data folder's lock while it is open;
///  - Device: the desktop device (identifier file in dataDir, settled against the store,
///    the language of settings.systemLocale or else of the environment's locale, local
///    time);
///  - Location: a fixed position when settings.location is set, otherwise disabled;
///  - an HttpClient polled in BeginFrame, with the settings' time-outs;
///  - ServiceSettings::Current() = settings (base addresses for game code).
/// Call once per engine, before the game boots. False, with why in problem and nothing
/// installed, when another game runs on dataDir.
[[nodiscard]] bool InstallDesktopServices(Engine& engine, const std::string& dataDir,
                                          const ServiceSettings& settings, std::string& problem);

}  // namespace zk

#pragma once
// One call for a desktop front end: every outside-world service of the engine,
// backed by the real thing.

#include <string>

#include "platform/services/ServiceSettings.h"

namespace zk {

class Engine;

/// Creates dataDir if needed and installs into the engine and the facades:
///  - PlayerPrefs: the SQLite store in dataDir (memory only, logged, when unusable);
///  - Device: the desktop device (identifier file in dataDir, the language of
///    settings.systemLocale or else of the environment's locale, local time);
///  - Location: a fixed position when settings.location is set, otherwise disabled;
///  - an HttpClient polled in BeginFrame, with the settings' time-outs;
///  - ServiceSettings::Current() = settings (base addresses for game code).
/// Call once per engine, before the game boots.
void InstallDesktopServices(Engine& engine, const std::string& dataDir,
                            const ServiceSettings& settings = ServiceSettings::FromEnvironment());

}  // namespace zk

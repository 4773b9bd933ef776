#pragma once
// The preference store on disk: one SQLite file in the data directory.

#include <memory>
#include <string>

#include "platform/PlayerPrefs.h"

namespace zk {

/// Name of the preference file inside the data directory.
inline constexpr const char* kPreferencesFileName = "preferences.sqlite";

/// Opens (creating the directory and the file when needed) the store in dataDir.
/// Reads are served from memory; changes stay in memory until Flush, which writes
/// them in one committed transaction, so a crash or power loss at any moment leaves
/// the last flushed state. A file that cannot be read as a store is renamed to
/// "<file>.corrupt-YYYYMMDD-HHMMSS" and a fresh store starts (one log line). When
/// no file can be used at all the store lives in memory only, with an error logged.
/// Unflushed changes are committed when the store is closed.
std::unique_ptr<PreferenceBackend> OpenSqlitePreferences(const std::string& dataDir);

}  // namespace zk

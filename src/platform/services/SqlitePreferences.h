#pragma once
// The preference store on disk: one SQLite file in the data directory.

#include <memory>
#include <string>
#include <string_view>

#include "platform/PlayerPrefs.h"

namespace zk {

/// Name of the preference file inside the data directory.
inline constexpr const char* kPreferencesFileName = "preferences.sqlite";

/// Opens (creating the directory and the file when needed) the store in dataDir and
/// takes the data folder's lock (DataFolderLock) until the store is closed.
///
/// Reads are served from memory. Flush hands the changes so far to a writer thread
/// and returns at once; the writer commits them in one transaction, so a crash or
/// power loss at any moment leaves the last committed state. A commit that fails
/// (busy, locked, disk full, I/O error, read-only) keeps the changes and tries again
/// a moment later and at the next flush; closing the store waits for the last try.
///
/// A file that is not a store of ours (not a database, a failed integrity check, a
/// foreign table) is renamed to "<file>.corrupt-YYYYMMDD-HHMMSS" and a fresh store
/// starts. Any other failure leaves the file as it is: the store plays on the values
/// it could read (read-only), or, when it could read nothing, on defaults and never
/// writes, so saved progress is never overwritten by defaults. Each case is one log
/// line. When no directory can be used at all the store lives in memory only.
///
/// When another process holds the data folder, returns null and says so in busy
/// (when given; without it the store lives in memory, with an error logged).
std::unique_ptr<PreferenceBackend> OpenSqlitePreferences(const std::string& dataDir,
                                                         std::string* busy = nullptr);

/// Renames the store file of dataDir (and its -wal/-shm) to "<file><label><timestamp>",
/// for a store that is closed; the new path, or "" when there was none or it failed.
std::string MoveStoreAside(const std::string& dataDir, std::string_view label);

/// The local date and time as "YYYYMMDD-HHMMSS", for names of files kept aside.
std::string LocalTimestamp();

}  // namespace zk

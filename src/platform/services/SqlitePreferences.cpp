#include "platform/services/SqlitePreferences.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>
#include <variant>

#include "platform/Log.h"
#include "platform/PreferenceValues.h"

namespace zk {

namespace {

namespace fs = std::filesystem;

using Value = PreferenceValue;
using ValueMap = PreferenceValueMap;

// Files SQLite keeps next to the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

struct OpenFailure {
  std::string reason;
  bool fileAtFault = true;  // false: the file may be fine (locked, out of memory)
};

bool IsTransient(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
         primary == SQLITE_INTERRUPT;
}

bool Exec(sqlite3* db, const char* sql, OpenFailure* failure) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  failure->reason = message ? message : sqlite3_errstr(rc);
  failure->fileAtFault = !IsTransient(rc);
  sqlite3_free(message);
  return false;
}

// Opens and checks the file, and reads every value. Null with a reason on failure.
sqlite3* OpenAndLoad(const std::string& path, ValueMap& values, OpenFailure& failure) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    failure.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    failure.fileAtFault = !IsTransient(rc);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  // Another copy of the game may hold a lock for a moment; wait briefly, never long.
  sqlite3_busy_timeout(db, 250);
  // Everything is checked and read before anything is written, so a file that turns
  // out not to be ours is moved aside exactly as it was found.
  bool ok = true;
  {
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const unsigned char* verdict = sqlite3_column_text(check, 0);
      if (!verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok") {
        failure.reason =
            Log::Concat("integrity check: ", verdict ? reinterpret_cast<const char*>(verdict) : "?");
        ok = false;
      }
    } else {
      failure.reason = sqlite3_errmsg(db);
      failure.fileAtFault = !IsTransient(rc);
      ok = false;
    }
    sqlite3_finalize(check);
  }
  bool haveTable = false;
  if (ok) {
    sqlite3_stmt* find = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                            &find, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(find);
    haveTable = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      failure.reason = sqlite3_errmsg(db);
      failure.fileAtFault = !IsTransient(rc);
      ok = false;
    }
    sqlite3_finalize(find);
  }
  if (ok && haveTable) {
    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) failure.fileAtFault = !IsTransient(rc);
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
      const char* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
      switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER: {
          sqlite3_int64 v = sqlite3_column_int64(select, 1);
          if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            values[key] = static_cast<int>(v);
          else
            Log::Warn("preferences: ", path, ": key \"", key, "\" holds an integer out of range; ignored");
          break;
        }
        case SQLITE_TEXT: {
          const char* t = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
          values[key] = std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(select, 1)));
          break;
        }
        default:
          Log::Warn("preferences: ", path, ": key \"", key, "\" holds neither text nor an integer; ignored");
      }
      rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) {
      failure.reason = Log::Concat("reading the values: ", sqlite3_errmsg(db));
      if (failure.fileAtFault) failure.fileAtFault = !IsTransient(rc);
      ok = false;
    }
    sqlite3_finalize(select);
  }
  // WAL with FULL syncs the log on every commit, so a committed flush survives power loss.
  ok = ok && Exec(db, "PRAGMA journal_mode=WAL", &failure) && Exec(db, "PRAGMA synchronous=FULL", &failure) &&
       Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
            &failure);
  if (!ok) {
    values.clear();
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

std::string TimestampSuffix() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Renames the file (and its companions) out of the way; returns the new name, or "" on failure.
std::string MoveAside(const std::string& path) {
  const std::string stamp = ".corrupt-" + TimestampSuffix();
  std::string target = path + stamp;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec) && n < 1000; ++n) target = path + stamp + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    Log::Error("preferences: cannot move ", path, " aside: ", ec.message());
    return "";
  }
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code ignored;
    if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, target + suffix, ignored);
  }
  return target;
}

class SqlitePreferences final : public PreferenceBackend {
 public:
  SqlitePreferences(sqlite3* db, std::string path, ValueMap values)
      : db_(db), path_(std::move(path)), values_(std::move(values)) {}

  ~SqlitePreferences() override {
    Flush();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
  }

  std::optional<std::string> GetString(std::string_view key) const override {
    return FindPreference<std::string>(values_, key);
  }
  std::optional<int> GetInt(std::string_view key) const override { return FindPreference<int>(values_, key); }
  void SetString(std::string_view key, std::string_view value) override {
    Set(key, Value(std::string(value)));
  }
  void SetInt(std::string_view key, int value) override { Set(key, Value(value)); }
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_[std::string(key)] = std::nullopt;
  }
  void DeleteAll() override {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
  }

  bool Flush() override {
    if (!clearAll_ && dirty_.empty()) return true;
    OpenFailure failure;
    bool ok =
        Exec(db_, "BEGIN IMMEDIATE", &failure) && (!clearAll_ || Exec(db_, "DELETE FROM prefs", &failure));
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it)
      ok = WriteRow(it->first, it->second, failure);
    ok = ok && Exec(db_, "COMMIT", &failure);
    if (!ok) {
      // The changes stay pending in memory and the next flush tries them again; one
      // line when saving starts to fail, not one per save.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      if (!failing_)
        Log::Error("preferences: could not save to ", path_, ": ", failure.reason,
                   "; keeping the changes in memory and retrying at the next save");
      failing_ = true;
      return false;
    }
    if (failing_) Log::Info("preferences: saving to ", path_, " works again");
    failing_ = false;
    dirty_.clear();
    clearAll_ = false;
    return true;
  }

 private:
  void Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    dirty_.insert_or_assign(std::string(key), std::move(value));
  }

  bool Prepare(sqlite3_stmt*& stmt, const char* sql, OpenFailure& failure) {
    if (stmt) return true;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK) return true;
    failure.reason = sqlite3_errmsg(db_);
    return false;
  }

  bool WriteRow(const std::string& key, const std::optional<Value>& value, OpenFailure& failure) {
    sqlite3_stmt* stmt = nullptr;
    if (value) {
      if (!Prepare(upsert_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", failure)) return false;
      stmt = upsert_;
      if (const int* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(stmt, 2, *i);
      } else {
        const std::string& s = std::get<std::string>(*value);
        sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
    } else {
      if (!Prepare(remove_, "DELETE FROM prefs WHERE key = ?1", failure)) return false;
      stmt = remove_;
    }
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    failure.reason = Log::Concat("writing \"", key, "\": ", sqlite3_errmsg(db_));
    return false;
  }

  sqlite3* db_;
  std::string path_;
  ValueMap values_;
  // Changes since the last successful flush: a value, or nullopt for a deletion.
  std::map<std::string, std::optional<Value>, std::less<>> dirty_;
  bool clearAll_ = false;
  bool failing_ = false;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
};

}  // namespace

std::unique_ptr<PreferenceBackend> OpenSqlitePreferences(const std::string& dataDir) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    Log::Error("preferences: cannot create the data directory ", dataDir, ": ", ec.message(),
               "; progress will not be kept");
    return MakeMemoryPreferences();
  }
  const std::string path = (fs::path(dataDir) / kPreferencesFileName).string();
  const bool existed =
      fs::exists(path, ec) && !(fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0);

  ValueMap values;
  OpenFailure failure;
  if (sqlite3* db = OpenAndLoad(path, values, failure))
    return std::make_unique<SqlitePreferences>(db, path, std::move(values));

  if (!existed || !failure.fileAtFault) {
    Log::Error("preferences: cannot open ", path, ": ", failure.reason, "; progress will not be kept");
    return MakeMemoryPreferences();
  }
  const std::string aside = MoveAside(path);
  if (aside.empty()) return MakeMemoryPreferences();
  Log::Warn("preferences: ", path, " is unreadable (", failure.reason, "); moved to ", aside,
            " and starting from defaults");
  values.clear();
  OpenFailure second;
  if (sqlite3* db = OpenAndLoad(path, values, second))
    return std::make_unique<SqlitePreferences>(db, path, std::move(values));
  Log::Error("preferences: cannot create ", path, ": ", second.reason, "; progress will not be kept");
  return MakeMemoryPreferences();
}

}  // namespace zk

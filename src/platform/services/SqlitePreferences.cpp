#include "platform/services/SqlitePreferences.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Log.h"
#include "platform/PreferenceValues.h"
#include "platform/services/DataFolderLock.h"

namespace zk {

namespace {

namespace fs = std::filesystem;

using Value = PreferenceValue;
using ValueMap = PreferenceValueMap;

// Files SQLite keeps next to the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// The frame thread waits this long at most for a lock while opening.
constexpr int kOpenBusyMilliseconds = 250;
// The writer thread is off the frame thread and may wait longer for a lock.
constexpr int kWriterBusyMilliseconds = 1000;
// A failed commit is tried again after this long, or at the next flush.
constexpr auto kRetryInterval = std::chrono::seconds(1);

// Damaged: the file is not a store of ours and may be moved aside. Disk: an error of
// the disk, of permissions, of a lock or of memory; the file itself may be sound.
enum class Fault { Damaged, Disk };

struct Failure {
  std::string reason;
  Fault fault = Fault::Disk;
};

Fault FaultOf(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // on a file that opened: a schema that is not ours
      return Fault::Damaged;
    default: return Fault::Disk;
  }
}

void Fail(Failure& failure, sqlite3* db, int code, std::string_view what = {}) {
  failure.reason = Log::Concat(what, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  failure.fault = FaultOf(code);
}

bool Exec(sqlite3* db, const char* sql, Failure& failure) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  failure.reason = message ? message : sqlite3_errstr(rc);
  failure.fault = FaultOf(rc);
  sqlite3_free(message);
  return false;
}

sqlite3* OpenConnection(const std::string& name, int flags, int busyMilliseconds, Failure& failure) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    Fail(failure, db, rc);
    failure.fault = Fault::Disk;  // a file that cannot even be opened says nothing of its content
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, busyMilliseconds);
  return db;
}

// Checks the file and reads every value; nothing is written, so a file that turns out
// not to be ours is moved aside exactly as it was found.
bool ReadAll(sqlite3* db, const std::string& path, ValueMap& values, Failure& failure) {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  if (rc == SQLITE_ROW) {
    const unsigned char* verdict = sqlite3_column_text(check, 0);
    if (!verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok") {
      failure.reason =
          Log::Concat("integrity check: ", verdict ? reinterpret_cast<const char*>(verdict) : "?");
      failure.fault = Fault::Damaged;
      sqlite3_finalize(check);
      return false;
    }
  } else {
    Fail(failure, db, rc);
    sqlite3_finalize(check);
    return false;
  }
  sqlite3_finalize(check);

  sqlite3_stmt* find = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                          &find, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(find);
  sqlite3_finalize(find);
  if (rc == SQLITE_DONE) return true;  // a new store: no values yet
  if (rc != SQLITE_ROW) {
    Fail(failure, db, rc);
    return false;
  }

  sqlite3_stmt* select = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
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
    Fail(failure, db, rc, "reading the values: ");
    sqlite3_finalize(select);
    values.clear();
    return false;
  }
  sqlite3_finalize(select);
  return true;
}

// WAL with FULL syncs the log on every commit, so a committed flush survives power loss.
bool PrepareForWrites(sqlite3* db, Failure& failure) {
  return Exec(db, "PRAGMA journal_mode=WAL", failure) && Exec(db, "PRAGMA synchronous=FULL", failure) &&
         Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
              failure);
}

// Renames the file (and its companions) out of the way; returns the new name, or "" on failure.
std::string MoveAside(const std::string& path, std::string_view label) {
  const std::string stamp = std::string(label) + LocalTimestamp();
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

// Changes not yet on disk: a value, or nullopt for a deletion; clearAll first wipes the table.
struct Batch {
  bool clearAll = false;
  std::map<std::string, std::optional<Value>, std::less<>> changes;

  bool Empty() const { return !clearAll && changes.empty(); }
  void Append(Batch&& later) {
    if (later.clearAll) {
      clearAll = true;
      changes.clear();
    }
    for (auto& [key, value] : later.changes) changes.insert_or_assign(key, std::move(value));
  }
};

enum class Mode {
  Writable,  // saves are committed by the writer thread, retried while they fail
  NoWrites,  // what was read may be stale or nothing at all: never write over the file
};

class SqlitePreferences final : public PreferenceBackend {
 public:
  // db: a connection ready for writes, or null when the writer must open one first.
  SqlitePreferences(std::unique_ptr<DataFolderLock> lock, sqlite3* db, std::string path, ValueMap values,
                    Mode mode, std::string failingReason)
      : lock_(std::move(lock)), path_(std::move(path)), values_(std::move(values)), mode_(mode) {
    failing_ = !failingReason.empty();
    db_ = db;
    if (mode_ == Mode::Writable) writer_ = std::thread([this] { WriterLoop(); });
  }

  ~SqlitePreferences() override {
    Flush();
    if (writer_.joinable()) {
      {
        std::lock_guard<std::mutex> guard(mutex_);
        stop_ = true;
      }
      wake_.notify_all();
      writer_.join();
    }
    // Changes still pending here failed at their last try, which was logged already.
    LogMessages();
    CloseConnection();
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
  bool Empty() const override { return values_.empty(); }
  void DeleteKey(std::string_view key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.changes[std::string(key)] = std::nullopt;
  }
  void DeleteAll() override {
    values_.clear();
    dirty_.changes.clear();
    dirty_.clearAll = true;
  }

  bool Flush() override {
    LogMessages();
    if (mode_ == Mode::NoWrites) return false;
    std::lock_guard<std::mutex> guard(mutex_);
    if (!dirty_.Empty()) {
      queued_.Append(std::move(dirty_));
      dirty_ = Batch{};
      ++submitted_;
      wake_.notify_all();
    }
    return !failing_;
  }

  bool WaitUntilWritten() override {
    if (mode_ == Mode::NoWrites) {
      LogMessages();
      return false;
    }
    Flush();
    bool ok;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      const unsigned long long target = submitted_, attempt = attempts_;
      if (committed_ < target) {
        retryNow_ = true;
        wake_.notify_all();
        done_.wait(lock,
                   [&] { return committed_ >= target || (attempts_ > attempt && triedUpTo_ >= target); });
      }
      ok = committed_ >= target;
    }
    LogMessages();
    return ok;
  }

 private:
  void Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    dirty_.changes.insert_or_assign(std::string(key), std::move(value));
  }

  // Log lines of the writer thread reach the log from the game thread only.
  void LogMessages() {
    std::vector<std::pair<LogLevel, std::string>> messages;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      messages.swap(messages_);
    }
    for (auto& [level, text] : messages) Log::Write(level, text);
  }

  void WriterLoop() {
    Batch pending;
    unsigned long long pendingUpTo = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (queued_.Empty() && !stop_ && !retryNow_) {
        if (pending.Empty())
          wake_.wait(lock, [&] { return !queued_.Empty() || stop_ || retryNow_; });
        else
          wake_.wait_for(lock, kRetryInterval, [&] { return !queued_.Empty() || stop_ || retryNow_; });
      }
      retryNow_ = false;
      if (!queued_.Empty()) {
        pending.Append(std::move(queued_));
        queued_ = Batch{};
      }
      pendingUpTo = submitted_;
      if (pending.Empty()) {
        committed_ = triedUpTo_ = pendingUpTo;
        ++attempts_;
        done_.notify_all();
        if (stop_) break;
        continue;
      }
      const bool finalTry = stop_;
      lock.unlock();
      std::string reason;
      const bool ok = Commit(pending, reason);
      lock.lock();
      ++attempts_;
      triedUpTo_ = pendingUpTo;
      if (ok) {
        pending = Batch{};
        committed_ = pendingUpTo;
        if (failing_)
          messages_.emplace_back(LogLevel::Info,
                                 Log::Concat("preferences: saving to ", path_, " works again"));
        failing_ = false;
      } else {
        // One line when saving starts to fail, not one per save.
        if (!failing_)
          messages_.emplace_back(LogLevel::Error,
                                 Log::Concat("preferences: could not save to ", path_, ": ", reason,
                                             "; keeping the changes and trying again"));
        failing_ = true;
      }
      done_.notify_all();
      if (finalTry && queued_.Empty()) break;
    }
  }

  bool Connect(std::string& reason) {
    if (db_) return true;
    Failure failure;
    db_ = OpenConnection(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kWriterBusyMilliseconds, failure);
    if (db_ && PrepareForWrites(db_, failure)) {
      if (sqlite3_db_readonly(db_, "main") != 1) return true;
      failure.reason = "the file is read-only";
    }
    CloseConnection();
    reason = failure.reason;
    return false;
  }

  void CloseConnection() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
  }

  // Writer thread only: the connection and its statements belong to it.
  bool Commit(const Batch& batch, std::string& reason) {
    if (!Connect(reason)) return false;
    sqlite3_busy_timeout(db_, kWriterBusyMilliseconds);
    Failure failure;
    bool ok =
        Exec(db_, "BEGIN IMMEDIATE", failure) && (!batch.clearAll || Exec(db_, "DELETE FROM prefs", failure));
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it)
      ok = WriteRow(it->first, it->second, failure);
    ok = ok && Exec(db_, "COMMIT", failure);
    if (ok) return true;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    reason = failure.reason;
    // A connection that met a disk error may stay read-only or broken; the next try opens a new one.
    CloseConnection();
    return false;
  }

  bool Prepare(sqlite3_stmt*& stmt, const char* sql, Failure& failure) {
    if (stmt) return true;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) return true;
    Fail(failure, db_, rc);
    return false;
  }

  bool WriteRow(const std::string& key, const std::optional<Value>& value, Failure& failure) {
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
    Fail(failure, db_, rc, Log::Concat("writing \"", key, "\": "));
    return false;
  }

  // Declared first, so it is released last: after the final commit.
  std::unique_ptr<DataFolderLock> lock_;
  std::string path_;
  ValueMap values_;  // game thread only
  Batch dirty_;      // game thread only: changes since the last flush
  const Mode mode_;

  std::mutex mutex_;  // guards everything below that both threads touch
  std::condition_variable wake_, done_;
  Batch queued_;                      // flushed, not yet taken by the writer
  unsigned long long submitted_ = 0;  // flushes handed over
  unsigned long long committed_ = 0;  // flushes on disk
  unsigned long long attempts_ = 0;   // commits tried
  unsigned long long triedUpTo_ = 0;  // flushes the last try covered
  bool retryNow_ = false, stop_ = false;
  bool failing_ = false;
  std::vector<std::pair<LogLevel, std::string>> messages_;

  sqlite3* db_ = nullptr;  // the writer thread's once it runs
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::thread writer_;
};

// Always an absolute path: SQLite reads a name that starts with "file:" as a URI, with
// parameters of its own, and a folder name must never choose those.
std::string FileOf(const std::string& dataDir) {
  std::error_code ec;
  fs::path dir = fs::absolute(dataDir, ec);
  if (ec) dir = fs::current_path(ec) / dataDir;
  return (dir / kPreferencesFileName).string();
}

// A path as a file: URI, every byte that could mean something there percent-encoded,
// so no folder name can add query parameters.
std::string FileUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

}  // namespace

std::string MoveStoreAside(const std::string& dataDir, std::string_view label) {
  const std::string path = FileOf(dataDir);
  std::error_code ec;
  if (!fs::exists(path, ec)) return "";
  return MoveAside(path, label);
}

std::unique_ptr<PreferenceBackend> OpenSqlitePreferences(const std::string& dataDir, std::string* busy) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    Log::Error("preferences: cannot create the data directory ", dataDir, ": ", ec.message(),
               "; progress will not be kept");
    return MakeMemoryPreferences();
  }
  auto lock = std::make_unique<DataFolderLock>(dataDir);
  if (!lock->Held() && !lock->Unlockable()) {
    if (busy) {
      *busy = lock->Problem();
      return nullptr;
    }
    Log::Error("preferences: ", lock->Problem(), "; progress will not be kept");
    return MakeMemoryPreferences();
  }
  if (lock->Unlockable()) Log::Info("preferences: ", lock->Problem());

  const std::string path = FileOf(dataDir);
  const bool existed =
      fs::exists(path, ec) && !(fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0);
  auto make = [&](sqlite3* db, ValueMap values, Mode mode, std::string failing = {}) {
    return std::make_unique<SqlitePreferences>(std::move(lock), db, path, std::move(values), mode,
                                               std::move(failing));
  };

  ValueMap values;
  Failure failure;
  sqlite3* db =
      OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kOpenBusyMilliseconds, failure);
  bool read = db && ReadAll(db, path, values, failure);
  if (read && PrepareForWrites(db, failure)) {
    if (sqlite3_db_readonly(db, "main") != 1) return make(db, std::move(values), Mode::Writable);
    failure.reason = "the file is read-only";
  }
  sqlite3_close(db);

  if (read) {
    // The values are sound; only writing fails. Play on them and keep trying to save.
    Log::Warn("preferences: cannot write to ", path, " (", failure.reason,
              "); playing on the saved progress, but progress will not be kept until it can be written");
    return make(nullptr, std::move(values), Mode::Writable, failure.reason);
  }
  if (!existed) {
    // Nothing saved yet, so nothing to protect: play from defaults and keep trying to save.
    Log::Warn("preferences: cannot create ", path, " (", failure.reason,
              "); progress will not be kept until it can be written");
    return make(nullptr, {}, Mode::Writable, failure.reason);
  }
  if (failure.fault == Fault::Damaged) {
    const std::string aside = MoveAside(path, ".corrupt-");
    if (aside.empty()) return make(nullptr, {}, Mode::NoWrites);
    Log::Warn("preferences: ", path, " is unreadable (", failure.reason, "); moved to ", aside,
              " and starting from defaults");
    Failure second;
    ValueMap none;
    sqlite3* fresh =
        OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kOpenBusyMilliseconds, second);
    if (fresh && ReadAll(fresh, path, none, second) && PrepareForWrites(fresh, second))
      return make(fresh, {}, Mode::Writable);
    sqlite3_close(fresh);
    Log::Error("preferences: cannot create ", path, ": ", second.reason, "; progress will not be kept");
    return make(nullptr, {}, Mode::Writable, second.reason);
  }

  // An error of the disk, of permissions or a lock: the file may be sound, so it is
  // only read. A read-only connection sees exactly what is committed; later saves are
  // retried, since the values they change were read.
  values.clear();
  Failure readOnly;
  if (sqlite3* ro = OpenConnection(path, SQLITE_OPEN_READONLY, kOpenBusyMilliseconds, readOnly)) {
    read = ReadAll(ro, path, values, readOnly);
    sqlite3_close(ro);
    if (read) {
      Log::Warn("preferences: cannot write to ", path, " (", failure.reason,
                "); playing on the saved progress, but progress will not be kept until it can be written");
      return make(nullptr, std::move(values), Mode::Writable, failure.reason);
    }
  }
  values.clear();
  // A read-only folder without the -shm file: read the database file alone. Without a
  // write-ahead log beside it that is exactly what was committed; with one it may be
  // older, so this launch never writes.
  const bool haveLog = fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) > 0;
  Failure immutable;
  if (sqlite3* ro = OpenConnection(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                   kOpenBusyMilliseconds, immutable)) {
    read = ReadAll(ro, path, values, immutable);
    sqlite3_close(ro);
    if (read && !haveLog) {
      Log::Warn("preferences: cannot write to ", path, " (", failure.reason,
                "); playing on the saved progress, but progress will not be kept until it can be written");
      return make(nullptr, std::move(values), Mode::Writable, failure.reason);
    }
    if (read) {
      Log::Warn("preferences: ", path, " can only be read in part (", failure.reason,
                "); playing on the saved progress, and this launch saves nothing");
      return make(nullptr, std::move(values), Mode::NoWrites);
    }
  }
  Log::Error("preferences: cannot read ", path, " (", failure.reason,
             "); playing on defaults, and this launch saves nothing, so the saved progress stays as it was");
  return make(nullptr, {}, Mode::NoWrites);
}

std::string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

}  // namespace zk

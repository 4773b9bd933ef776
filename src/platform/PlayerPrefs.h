#pragma once
// The key-value preference store the game saves its progress in. Game code
// uses the static facade; the front end chooses the backend (a database file
// in the data directory, or memory for tests).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// Where preferences live. A flush makes every change so far durable at once.
class PreferenceBackend {
 public:
  virtual ~PreferenceBackend() = default;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual std::optional<int> GetInt(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  /// True when no key is stored.
  virtual bool Empty() const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  /// Hands every change so far to be made durable, without waiting for the disk;
  /// false (and a log line) while changes cannot be made durable.
  virtual bool Flush() = 0;
  /// Flushes and waits until every change so far is durable or a try to make it so
  /// has failed; true when durable.
  virtual bool WaitUntilWritten() { return Flush(); }
};

/// Keeps everything in memory; Flush always succeeds.
std::unique_ptr<PreferenceBackend> MakeMemoryPreferences();

struct PlayerPrefs {
  /// Installs the backend (the previous one is flushed and dropped).
  static void SetBackend(std::unique_ptr<PreferenceBackend> backend);
  static PreferenceBackend& Backend();
  /// Installs the backend and hands the previous one back, unflushed and still open.
  static std::unique_ptr<PreferenceBackend> ExchangeBackend(std::unique_ptr<PreferenceBackend> backend);

  /// The stored string, or def when the key is absent or holds an integer.
  static std::string GetString(std::string_view key, std::string_view def = "");
  /// The stored integer, or def when the key is absent or holds a string.
  static int GetInt(std::string_view key, int def = 0);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Hands every change so far to be made durable (see PreferenceBackend::Flush).
  static bool Save();
  /// Waits until every change so far is durable (see PreferenceBackend::WaitUntilWritten).
  /// Not inside a BatchScope, which would be split.
  static bool WaitUntilWritten();

  /// Values that only make sense together. While a scope is open, Save hands nothing
  /// over (and answers true); when the outermost scope ends, every change made inside it
  /// is handed over in one flush, which a backend makes durable as one unit (the database
  /// store commits it in one transaction). Scopes nest; game thread only.
  class BatchScope {
   public:
    BatchScope();
    ~BatchScope();
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;
  };
  /// True while a BatchScope is open.
  static bool InBatch();
};

}  // namespace zk

#pragma once
// Device services as the game sees them: identity, language, local clock,
// browser, quitting and display settings. The front end installs the real
// backend; tests install a fake with a fixed clock.

#include <memory>
#include <string>
#include <string_view>

namespace zk {

/// Local calendar date and time.
struct DateTime {
  int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  /// Seconds since 1970-01-01 00:00:00, treating the fields as UTC (for differences).
  long long ToEpochSeconds() const;
  static DateTime FromEpochSeconds(long long seconds);
  DateTime AddSeconds(long long seconds) const { return FromEpochSeconds(ToEpochSeconds() + seconds); }
  /// Normalises out-of-range fields (month 13, day 0, ...) the way calendars do.
  DateTime Normalized() const { return FromEpochSeconds(ToEpochSeconds()); }
  bool SameDay(const DateTime& o) const { return year == o.year && month == o.month && day == o.day; }
  bool operator==(const DateTime&) const = default;
  /// "YYYY-MM-DD hh:mm:ss".
  std::string ToString() const;
};

class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  /// A random 128-bit lowercase hex string, created once and kept.
  virtual std::string UniqueIdentifier() = 0;
  /// The system language as an English name ("English", "Vietnamese", "Japanese", ...).
  virtual std::string SystemLanguage() = 0;
  virtual DateTime Now() = 0;
  /// Opens an http or https address in the browser; false when refused or impossible.
  virtual bool OpenURL(std::string_view url) = 0;
  virtual void Quit() = 0;
  virtual void SetSleepTimeout(int /*seconds, -1 never, -2 system*/) {}
  virtual void SetTargetFrameRate(int /*fps*/) {}
  virtual void SetVSyncCount(int /*count*/) {}
};

/// A device with fixed answers, for tests and headless runs: a fixed identifier
/// and language, a settable clock, browser and quit only recorded.
class FakeDevice : public DeviceBackend {
 public:
  std::string identifier = "0123456789abcdef0123456789abcdef";
  std::string language = "English";
  DateTime now;
  std::string lastUrl;
  bool quitRequested = false;
  int targetFrameRate = -1;
  int vSyncCount = -1;

  std::string UniqueIdentifier() override { return identifier; }
  std::string SystemLanguage() override { return language; }
  DateTime Now() override { return now; }
  bool OpenURL(std::string_view url) override;
  void Quit() override { quitRequested = true; }
  void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }
  void SetVSyncCount(int count) override { vSyncCount = count; }
};

struct Device {
  /// Installs the backend; the facade owns it. Null installs a FakeDevice.
  static void SetBackend(std::unique_ptr<DeviceBackend> backend);
  static DeviceBackend& Backend();

  static std::string UniqueIdentifier() { return Backend().UniqueIdentifier(); }
  static std::string SystemLanguage() { return Backend().SystemLanguage(); }
  static DateTime Now() { return Backend().Now(); }
  static bool OpenURL(std::string_view url) { return Backend().OpenURL(url); }
  static void Quit() { Backend().Quit(); }
};

}  // namespace zk

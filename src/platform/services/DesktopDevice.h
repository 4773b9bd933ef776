#pragma once
// Device services of a desktop computer: an identifier kept in the data
// directory, the language of the POSIX locale, the local clock, the browser
// through xdg-open.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"

namespace zk {

/// Name of the identifier file inside the data directory.
inline constexpr const char* kDeviceIdFileName = "device-id";
/// Plain key of the store that keeps the identifier the store's values were saved under.
inline constexpr const char* kDeviceIdStoreKey = "DeviceIdentifier";

class DesktopDevice final : public DeviceBackend {
 public:
  /// Starts a program from an argument vector (argv[0] is looked up on PATH), without a
  /// shell; false when it could not be started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  /// dataDir holds the identifier file; launcher defaults to posix_spawnp.
  explicit DesktopDevice(std::string dataDir, Launcher launcher = {});
  ~DesktopDevice() override;

  /// Read from the data directory (see ReadDeviceIdentifierFile); created there (32
  /// random lowercase hex digits, written atomically, logged) when there is none. A
  /// damaged file is kept aside before a new one replaces it. If it cannot be stored,
  /// this process keeps the new one in memory.
  std::string UniqueIdentifier() override;
  /// Settles the identifier against the store installed for the same data directory,
  /// which keeps a copy of it (kDeviceIdStoreKey): a missing or damaged file is
  /// written back from that copy; a store saved under another identifier, or a store
  /// left without any identifier, is kept aside (MoveStoreAside) and a fresh one
  /// installed, so saved values are never overwritten by defaults. The front end calls
  /// it once, right after installing the store.
  void SettleIdentifier();
  /// From the locale given with SetLocale, else from LC_ALL, LC_MESSAGES or LANG (the
  /// first one set), see LanguageFromLocaleName.
  std::string SystemLanguage() override;
  /// A locale name ("ja_JP.UTF-8", "vi") that stands for the environment's; empty: the environment.
  void SetLocale(std::string locale) { locale_ = std::move(locale); }
  /// The local time of the computer's time zone; with a game clock, that clock.
  DateTime Now() override;
  /// From now on the clock reads start plus the whole unscaled seconds of the current
  /// engine, so that a headless run is the same on every machine and every day.
  void UseGameClock(DateTime start) { gameClockStart_ = start.ToEpochSeconds(), gameClock_ = true; }
  /// Runs "xdg-open <url>" for http and https addresses without spaces or control
  /// characters (so never one that starts with "-"), the address as one argument and no
  /// shell; false for anything else or when it cannot be started. In record-only mode
  /// an address that would open is logged and kept instead (see OpenedUrls).
  bool OpenURL(std::string_view url) override;
  /// For runs nobody watches (headless): no browser is ever started.
  void SetRecordOnly(bool recordOnly) { recordOnly_ = recordOnly; }
  /// The addresses OpenURL accepted in record-only mode, in order.
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  /// Asks the front end to end the program (see QuitRequested).
  void Quit() override { quitRequested_ = true; }
  void SetSleepTimeout(int seconds) override { sleepTimeout_ = seconds; }
  void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
  void SetVSyncCount(int count) override { vSyncCount_ = count; }

  /// True once the game asked to quit; the front end ends the program.
  bool QuitRequested() const { return quitRequested_; }
  /// The last requested values, for the front end to apply (-1 until set; the
  /// sleep timeout -2 means the system's own).
  int SleepTimeout() const { return sleepTimeout_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  int VSyncCount() const { return vSyncCount_; }

 private:
  std::string dataDir_;
  Launcher launcher_;
  std::string identifier_;
  std::string locale_;
  std::vector<int> children_;  // started browsers not yet reaped
  bool recordOnly_ = false;
  std::vector<std::string> openedUrls_;
  bool quitRequested_ = false;
  bool gameClock_ = false;
  long long gameClockStart_ = 0;
  int sleepTimeout_ = -2, targetFrameRate_ = -1, vSyncCount_ = -1;
};

/// The desktop backend for Device::SetBackend; a non-empty locale stands for the environment's.
std::unique_ptr<DeviceBackend> MakeDesktopDevice(const std::string& dataDir, const std::string& locale = "");
/// The game clock's start of headless runs.
inline constexpr DateTime kHeadlessClockStart{2026, 6, 1, 12, 0, 0};
/// Makes the installed desktop device read the game clock from start.
void UseHeadlessClock(DateTime start = kHeadlessClockStart);
/// Reads "YYYY-MM-DDThh:mm:ss" (years 1970 to 9999, a real calendar day); false for anything else.
bool ParseClockStart(std::string_view text, DateTime& out);
/// True when the installed device backend is a desktop one and the game asked to quit.
bool DesktopQuitRequested();

/// Maps a POSIX locale name ("vi_VN.UTF-8", "pt_BR", "zh_TW.UTF-8", "sr_RS@latin") to
/// the English name of its language ("Vietnamese", "Portuguese", "Chinese (Traditional)",
/// "Serbo-Croatian"); "Unknown" for "C", "POSIX", "" and languages without a name here.
std::string LanguageFromLocaleName(std::string_view locale);
/// The language of the environment's locale variables.
std::string SystemLanguageFromEnvironment();
/// True for a 32-character lowercase hexadecimal identifier.
bool IsDeviceIdentifier(std::string_view text);
/// The identifier in text read leniently (white space around it, upper-case digits),
/// or "" when it holds none.
std::string NormalizeDeviceIdentifier(std::string_view text);
/// The identifier in the file at path, or "" with why in problem ("is missing", "is
/// not a regular file", ...). Only a regular file is ever opened, so a pipe or a device
/// in its place cannot hang the start.
std::string ReadDeviceIdentifierFile(const std::string& path, std::string& problem);

}  // namespace zk

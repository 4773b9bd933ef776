/*
 * Implements the desktop's device services on POSIX calls: a lasting identifier, the language, the
 * clock and opening web addresses. The identifier lives in two places, a file in the data folder
 * and a copy in the preferences store. SettleIdentifier brings the two into agreement and fills a
 * cached value, which UniqueIdentifier then returns without touching the disk; if it has not run,
 * UniqueIdentifier works from the file alone. Free functions parse locale names, clock starts and
 * identifiers.
 */
#include "platform/services/DesktopDevice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/SqlitePreferences.h"

extern char** environ;

namespace zk {

namespace {

namespace fs = std::filesystem;

struct LanguageEntry {
  std::string_view code;  // ISO 639 code as it appears in locale names
  std::string_view name;
};

// Every language the country table of the game knows, by the codes locales use
// for it (old and new codes alike: "iw" and "he", "in" and "id").
constexpr LanguageEntry kLanguages[] = {
    {"af", "Afrikaans"},      {"ar", "Arabic"},         {"eu", "Basque"},         {"be", "Belarusian"},
    {"bg", "Bulgarian"},      {"ca", "Catalan"},        {"cs", "Czech"},          {"da", "Danish"},
    {"nl", "Dutch"},          {"en", "English"},        {"et", "Estonian"},       {"fo", "Faroese"},
    {"fi", "Finnish"},        {"fr", "French"},         {"de", "German"},         {"el", "Greek"},
    {"he", "Hebrew"},         {"iw", "Hebrew"},         {"hu", "Hungarian"},      {"is", "Icelandic"},
    {"id", "Indonesian"},     {"in", "Indonesian"},     {"it", "Italian"},        {"ja", "Japanese"},
    {"ko", "Korean"},         {"lv", "Latvian"},        {"lt", "Lithuanian"},     {"nb", "Norwegian"},
    {"nn", "Norwegian"},      {"no", "Norwegian"},      {"pl", "Polish"},         {"pt", "Portuguese"},
    {"ro", "Romanian"},       {"ru", "Russian"},        {"sr", "Serbo-Croatian"}, {"hr", "Serbo-Croatian"},
    {"bs", "Serbo-Croatian"}, {"sh", "Serbo-Croatian"}, {"sk", "Slovak"},         {"sl", "Slovenian"},
    {"es", "Spanish"},        {"sv", "Swedish"},        {"th", "Thai"},           {"tr", "Turkish"},
    {"uk", "Ukrainian"},      {"vi", "Vietnamese"},
};

// Lowercases byte by byte. The cast matters: std::tolower is undefined for most negative values,
// which a plain char can hold for bytes above 127.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Turns 16 random bytes into 32 lowercase hex digits, the exact form IsDeviceIdentifier accepts; a
// byte 0xa7 becomes "a7".
std::string RandomIdentifier() {
  unsigned char bytes[16] = {};
  bool filled = false;
  int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    // A short read counts as a failure, so an identifier is never built from a partly filled
    // array.
    filled = ::read(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
    ::close(fd);
  }
  if (!filled) {
    std::random_device rd;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(rd());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    id += kHex[b >> 4];
    id += kHex[b & 15];
  }
  return id;
}

// Writes the file through a temporary name and a rename, so it is never half-written.
bool WriteFileAtomically(const fs::path& path, const std::string& text) {
  // The temporary file sits beside the target because rename replaces a file in one step only
  // within one file system; the process id keeps two processes from sharing it.
  const fs::path temp = path.string() + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  // The data is synced before the rename, otherwise a crash could leave the final name on an empty
  // or partial file. A short write fails the whole call.
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself is lasting only once the folder is synced. Failure here is ignored, since
  // the new content is already in place under its name.
  int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// Starts args[0] from PATH and records its pid for ReapFinished without waiting for it. args must
// not be empty. The argv pointers lead into the strings of args, which outlive the call.
bool SpawnDetached(const std::vector<std::string>& args, std::vector<int>& children) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  children.push_back(pid);
  return true;
}

// waitpid with WNOHANG returns 0 only while the child still runs. A pid means it was just reaped
// and -1 that the wait failed, so both leave the list.
void ReapFinished(std::vector<int>& children) {
  std::erase_if(children, [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

DesktopDevice::DesktopDevice(std::string dataDir, Launcher launcher)
    : dataDir_(std::move(dataDir)), launcher_(std::move(launcher)) {}

DesktopDevice::~DesktopDevice() { ReapFinished(children_); }

namespace {

// A damaged identifier file may be the only way back to an old store by hand: it is
// renamed, never overwritten. Only a regular file is moved; "" when nothing was moved.
std::string KeepDamagedFileAside(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  const std::string target = path.string() + ".damaged-" + LocalTimestamp();
  return ::rename(path.c_str(), target.c_str()) == 0 ? target : "";
}

}  // namespace

// Answers from the cached value, then from the file, and otherwise makes a new identifier. It is
// cached before anything is written, so a failed write still gives the same answer on the next
// call.
std::string DesktopDevice::UniqueIdentifier() {
  if (!identifier_.empty()) return identifier_;
  const fs::path path = fs::path(dataDir_) / kDeviceIdFileName;
  std::string problem;
  identifier_ = ReadDeviceIdentifierFile(path.string(), problem);
  if (!identifier_.empty()) return identifier_;
  identifier_ = RandomIdentifier();
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  const std::string aside = KeepDamagedFileAside(path);
  const bool written = WriteFileAtomically(path, identifier_ + "\n");
  const std::string where =
      written ? "" : "; it cannot be written there, so it lasts only until the game ends";
  // A first start is normal and logs as information, a replaced file as a warning. The test relies
  // on the exact words ReadDeviceIdentifierFile puts in problem, so change both together.
  const LogLevel level = !written                  ? LogLevel::Error
                         : problem == "is missing" ? LogLevel::Info
                                                   : LogLevel::Warning;
  Log::Write(level, Log::Concat("device: ", path.string(), " ", problem,
                                aside.empty() ? "" : "; kept as " + aside, "; made a new identifier", where));
  return identifier_;
}

// Picks one of three ways: the file wins if it holds an identifier, then the store's copy, and
// only without both is a new one made. With A in the file and B in the store, the store goes aside
// and a fresh one records A; with no file and B in the store, B is written to the file. The
// folder's own store must be installed in PlayerPrefs first.
void DesktopDevice::SettleIdentifier() {
  const fs::path path = fs::path(dataDir_) / kDeviceIdFileName;
  std::string problem;
  const std::string fromFile = ReadDeviceIdentifierFile(path.string(), problem);
  const std::string recorded = NormalizeDeviceIdentifier(PlayerPrefs::GetString(kDeviceIdStoreKey));

  // Puts the installed store of this folder aside and installs a fresh one; the lock
  // is held across, so no other game can start in between.
  auto keepStoreAside = [&](std::string_view label) -> std::string {
    std::error_code ec;
    if (!fs::exists(fs::path(dataDir_) / kPreferencesFileName, ec)) return "";
    DataFolderLock hold(dataDir_);
    // The memory store takes the place of the one on disk while its files are moved. The order of
    // these three steps matters, as reopening before the move would open the old values again.
    PlayerPrefs::SetBackend(MakeMemoryPreferences());
    std::string aside = MoveStoreAside(dataDir_, label);
    PlayerPrefs::SetBackend(OpenSqlitePreferences(dataDir_));
    return aside;
  };

  if (!fromFile.empty()) {
    identifier_ = fromFile;
    // Only a copy that differs sends the store aside. An empty one means no valid identifier was
    // recorded, and the store keeps its values and just gains the copy below.
    if (!recorded.empty() && recorded != fromFile) {
      const std::string aside = keepStoreAside(".other-device-");
      Log::Warn("device: the saved progress in ", dataDir_, " was saved under another identifier than ",
                path.string(), aside.empty() ? "" : "; kept as " + aside, "; starting from defaults");
    }
    if (recorded != fromFile) {
      PlayerPrefs::SetString(kDeviceIdStoreKey, identifier_);
      PlayerPrefs::Save();
    }
    return;
  }

  if (!recorded.empty()) {
    identifier_ = recorded;
    const std::string aside = KeepDamagedFileAside(path);
    const bool written = WriteFileAtomically(path, identifier_ + "\n");
    Log::Warn("device: ", path.string(), " ", problem, aside.empty() ? "" : "; kept as " + aside,
              "; using the identifier the saved progress was saved under",
              written ? " and writing it back" : ", which cannot be written back there");
    return;
  }

  // No identifier anywhere: a new one. Values saved under a lost one would read as
  // defaults and the next save would overwrite them, so a store with values goes aside.
  identifier_ = RandomIdentifier();
  std::string storeAside;
  if (!PlayerPrefs::Backend().Empty()) storeAside = keepStoreAside(".before-new-device-id-");
  // This must follow the move above, or the new identifier would go into the old store.
  PlayerPrefs::SetString(kDeviceIdStoreKey, identifier_);
  // Without a store that takes the copy, a new file would make the store foreign later.
  const bool stored = PlayerPrefs::Save();
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  const std::string fileAside = stored ? KeepDamagedFileAside(path) : "";
  const bool written = stored && WriteFileAtomically(path, identifier_ + "\n");
  const std::string where = written ? "" : "; it is not written there, so it lasts only until the game ends";
  // Information only for a plain first start, with no file and no store set aside; a damaged file
  // or an old store makes it a warning, and an identifier left unwritten an error.
  const LogLevel level = !written                                        ? LogLevel::Error
                         : problem == "is missing" && storeAside.empty() ? LogLevel::Info
                                                                         : LogLevel::Warning;
  Log::Write(
      level,
      Log::Concat("device: ", path.string(), " ", problem, fileAside.empty() ? "" : "; kept as " + fileAside,
                  storeAside.empty() ? "" : "; the progress saved under the old one is kept as " + storeAside,
                  "; made a new identifier", where));
}

std::string DesktopDevice::SystemLanguage() {
  return locale_.empty() ? SystemLanguageFromEnvironment() : LanguageFromLocaleName(locale_);
}

DateTime DesktopDevice::Now() {
  if (gameClock_) {
    const Engine* engine = Engine::CurrentOrNull();
    const double seconds = engine ? engine->UnscaledTime() : 0.0;
    // The small addition absorbs rounding in the time: 2.9999999 seconds count as 3, not 2.
    // Without an engine the clock stands at its start.
    return DateTime::FromEpochSeconds(gameClockStart_ + static_cast<long long>(std::floor(seconds + 1e-6)));
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

bool DesktopDevice::OpenURL(std::string_view url) {
  ReapFinished(children_);
  if (!IsWebAddress(url)) {
    Log::Warn("device: not opening \"", url, "\": only http and https addresses open in the browser");
    return false;
  }
  if (recordOnly_) {
    openedUrls_.emplace_back(url);
    Log::Info("device: would open ", url, " in the browser (recorded only, no browser in this run)");
    return true;
  }
  std::vector<std::string> argv{"xdg-open", std::string(url)};
  bool started = launcher_ ? launcher_(argv) : SpawnDetached(argv, children_);
  if (!started) Log::Warn("device: could not start xdg-open for ", url);
  return started;
}

std::unique_ptr<DeviceBackend> MakeDesktopDevice(const std::string& dataDir, const std::string& locale) {
  auto device = std::make_unique<DesktopDevice>(dataDir);
  device->SetLocale(locale);
  return device;
}

void UseHeadlessClock(DateTime start) {
  if (auto* desktop = dynamic_cast<DesktopDevice*>(&Device::Backend())) desktop->UseGameClock(start);
}

bool ParseClockStart(std::string_view text, DateTime& out) {
  // Exactly the 19 characters of the form, digits where digits go.
  static constexpr std::string_view kForm = "dddd-dd-ddTdd:dd:dd";
  if (text.size() != kForm.size()) return false;
  for (size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    // A 'd' in the form asks for a digit; every other character must match itself, so a lower-case
    // 't' or a space between date and time is refused.
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
  }
  auto number = [&](size_t at, size_t n) {
    int v = 0;
    for (size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const DateTime t{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  // Signs cannot occur, so the hour, minute and second need only upper bounds. 30 February passes
  // the ranges and is left to the comparison with the normalized form. out stays untouched on
  // failure.
  if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 ||
      t.minute > 59 || t.second > 59 || !(t.Normalized() == t))
    return false;
  out = t;
  return true;
}

bool DesktopQuitRequested() {
  auto* desktop = dynamic_cast<DesktopDevice*>(&Device::Backend());
  return desktop && desktop->QuitRequested();
}

std::string LanguageFromLocaleName(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const size_t end = locale.find_first_of("_.@-");
  // For "zh_TW.UTF-8" this gives "zh", and the part below "tw". Without a separator, end is npos
  // and the whole name is the language, as in "C".
  const std::string language = Lower(locale.substr(0, end));
  std::string territory;
  if (end != std::string_view::npos && (locale[end] == '_' || locale[end] == '-')) {
    std::string_view rest = locale.substr(end + 1);
    territory = Lower(rest.substr(0, rest.find_first_of(".@")));
  }

  if (language == "zh") {
    if (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant")
      return "Chinese (Traditional)";
    if (territory == "cn" || territory == "sg" || territory == "hans") return "Chinese (Simplified)";
    return "Chinese";
  }
  for (const LanguageEntry& e : kLanguages)
    if (e.code == language) return std::string(e.name);
  return "Unknown";
}

std::string SystemLanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides alone: with LC_ALL=C and LANG=vi_VN the answer is
    // "Unknown", not Vietnamese.
    if (value && *value) return LanguageFromLocaleName(value);
  }
  return "Unknown";
}

// Strict: capitals and surrounding space fail, so outside text goes through
// NormalizeDeviceIdentifier first.
bool IsDeviceIdentifier(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string NormalizeDeviceIdentifier(std::string_view text) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // Checked after trimming and lowercasing: the 33 bytes written to the file, newline included,
  // come down to 32.
  std::string id = Lower(text);
  return IsDeviceIdentifier(id) ? id : "";
}

std::string ReadDeviceIdentifierFile(const std::string& path, std::string& problem) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    problem = errno == ENOENT ? "is missing" : std::string("cannot be examined: ") + std::strerror(errno);
    return "";
  }
  if (!S_ISREG(st.st_mode)) {
    problem = "is not a regular file";
    return "";
  }
  // O_NONBLOCK: should a pipe take the file's place after the check, opening it never waits.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = std::string("cannot be read: ") + std::strerror(errno);
    return "";
  }
  char buf[256];
  ssize_t n = -1;
  // The descriptor is checked again because the path may have been replaced since stat; n stays -1
  // if it is no longer a regular file.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) n = ::read(fd, buf, sizeof buf);
  ::close(fd);
  if (n < 0) {
    problem = "cannot be read";
    return "";
  }
  std::string id = NormalizeDeviceIdentifier(std::string_view(buf, static_cast<size_t>(n)));
  if (id.empty()) problem = "does not hold an identifier";
  return id;
}

}  // namespace zk

#include "platform/services/DesktopDevice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/Log.h"
#include "platform/services/ServiceSettings.h"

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

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string RandomIdentifier() {
  unsigned char bytes[16] = {};
  bool filled = false;
  int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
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
  const fs::path temp = path.string() + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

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

void ReapFinished(std::vector<int>& children) {
  std::erase_if(children, [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

DesktopDevice::DesktopDevice(std::string dataDir, Launcher launcher)
    : dataDir_(std::move(dataDir)), launcher_(std::move(launcher)) {}

DesktopDevice::~DesktopDevice() { ReapFinished(children_); }

std::string DesktopDevice::UniqueIdentifier() {
  if (!identifier_.empty()) return identifier_;
  const fs::path path = fs::path(dataDir_) / kDeviceIdFileName;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (IsDeviceIdentifier(text)) return identifier_ = text;
    Log::Warn("device: ", path.string(), " does not hold an identifier; making a new one");
  }
  identifier_ = RandomIdentifier();
  fs::create_directories(dataDir_, ec);
  if (!WriteFileAtomically(path, identifier_ + "\n"))
    Log::Error("device: cannot write ", path.string(), "; the identifier lasts only until the game ends");
  return identifier_;
}

std::string DesktopDevice::SystemLanguage() {
  return locale_.empty() ? SystemLanguageFromEnvironment() : LanguageFromLocaleName(locale_);
}

DateTime DesktopDevice::Now() {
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

bool DesktopQuitRequested() {
  auto* desktop = dynamic_cast<DesktopDevice*>(&Device::Backend());
  return desktop && desktop->QuitRequested();
}

std::string LanguageFromLocaleName(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const size_t end = locale.find_first_of("_.@-");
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
    if (value && *value) return LanguageFromLocaleName(value);
  }
  return "Unknown";
}

bool IsDeviceIdentifier(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace zk

/*
 * Checks how the desktop device turns locale names into languages, creates and keeps its
 * identifier, reads the local clock, hands web addresses to a launcher and records quit and
 * display requests. Tables of cases drive the broader tests, with scratch folders for disk state
 * and a LogRecorder to count messages. Building a second device on the same folder plays the part
 * of a new start, so it shows what really reached the disk. Environment variables and the
 * PlayerPrefs and Device backends are process-wide, so a test that installs a backend sets it back
 * to null.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>

#include "TestSupport.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/SqlitePreferences.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

TEST(DesktopDevice, LocaleNamesMapToTheLanguagesOfTheCountryTable) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"en_US.UTF-8", "English"},
      {"vi_VN.UTF-8", "Vietnamese"},
      {"ja_JP.eucJP", "Japanese"},
      {"ko_KR", "Korean"},
      {"cs_CZ.UTF-8", "Czech"},
      {"ar_SA.UTF-8", "Arabic"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"de", "German"},
      {"FR_fr", "French"},
      {"zh_CN.UTF-8", "Chinese (Simplified)"},
      {"zh_TW.Big5", "Chinese (Traditional)"},
      {"zh_HK", "Chinese (Traditional)"},
      {"zh", "Chinese"},
      {"sr_RS@latin", "Serbo-Croatian"},
      {"hr_HR.UTF-8", "Serbo-Croatian"},
      {"nb_NO.UTF-8", "Norwegian"},
      {"iw_IL", "Hebrew"},
      {"he_IL.UTF-8", "Hebrew"},
      {"in_ID", "Indonesian"},
      {"en-GB", "English"},
      {"C", "Unknown"},
      {"C.UTF-8", "Unknown"},
      {"POSIX", "Unknown"},
      {"", "Unknown"},
      {"xx_YY", "Unknown"},
      {"sw_KE", "Unknown"},  // a real language without an entry in the country table
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageFromLocaleName(c.locale), c.language) << c.locale;
}

TEST(DesktopDevice, LanguageComesFromTheFirstSetLocaleVariable) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
  } cases[] = {
      {"ja_JP.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "Japanese"},
      {"", "de_DE.UTF-8", "fr_FR.UTF-8", "German"},
      {nullptr, nullptr, "fr_FR.UTF-8", "French"},
      {nullptr, "", "vi_VN", "Vietnamese"},
      {nullptr, nullptr, nullptr, "Unknown"},
      {"C", nullptr, "ko_KR", "Unknown"},  // LC_ALL=C overrides everything
  };
  // A null value removes the variable, while "" leaves it set but empty. The table needs both,
  // since an empty LC_ALL must be passed over just like a missing one.
  auto set = [](const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  };
  // One device serves all the cases, so the language has to be read from the environment on each
  // call and not remembered from the first.
  DesktopDevice device("/nonexistent");
  for (const Case& c : cases) {
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", c.lcMessages);
    set("LANG", c.lang);
    EXPECT_EQ(device.SystemLanguage(), c.language)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(DesktopDevice, IdentifierIsCreatedOnceAndKeptInTheDataDirectory) {
  ScratchDir dir;
  // This subfolder is not created here, so the device has to make it before it can store the
  // identifier.
  const std::string data = (dir / "zorvik").string();
  std::string first;
  {
    DesktopDevice device(data);
    first = device.UniqueIdentifier();
    EXPECT_TRUE(IsDeviceIdentifier(first)) << first;
    EXPECT_EQ(device.UniqueIdentifier(), first);
  }
  EXPECT_EQ(ReadFile(fs::path(data) / kDeviceIdFileName), first + "\n");
  // A fresh device has nothing in memory, so an equal identifier must have come from the file.
  EXPECT_EQ(DesktopDevice(data).UniqueIdentifier(), first);

  ScratchDir other;
  // A different folder on the same machine gives a different identifier, so it belongs to the data
  // folder and not to the hardware.
  EXPECT_NE(DesktopDevice(other.Str()).UniqueIdentifier(), first);

  // A damaged file is replaced, with a warning.
  WriteFile(fs::path(data) / kDeviceIdFileName, "not-an-id\n");
  // Recording starts after the damage is done, so the one warning counted below comes from
  // replacing the file.
  LogRecorder log;
  const std::string replaced = DesktopDevice(data).UniqueIdentifier();
  EXPECT_TRUE(IsDeviceIdentifier(replaced));
  EXPECT_NE(replaced, first);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(DesktopDevice(data).UniqueIdentifier(), replaced);
}

TEST(DesktopDevice, IdentifierIsReadLenientlyAndOnlyFromARegularFile) {
  // 32 lower-case hex digits. The stray "g" case makes 33 characters with all the digits still
  // present, which shows that bad characters are not skipped; the short case has 31.
  const std::string id = "0123456789abcdef0123456789abcdef";
  struct Case {
    const char* name;
    // Puts the case's object at the identifier path. It returns void because ASSERT_EQ leaves its
    // function with a plain return, and that ends only the lambda.
    std::function<void(const fs::path&)> make;
    bool kept;  // the identifier survives
  } cases[] = {
      {"upper case", [&](const fs::path& p) { WriteFile(p, "0123456789ABCDEF0123456789abcdef\n"); }, true},
      {"white space around", [&](const fs::path& p) { WriteFile(p, "\t " + id + " \r\n\n"); }, true},
      {"no newline", [&](const fs::path& p) { WriteFile(p, id); }, true},
      {"stray character",
       [&](const fs::path& p) { WriteFile(p, id.substr(0, 5) + "g" + id.substr(5) + "\n"); }, false},
      {"too short", [&](const fs::path& p) { WriteFile(p, id.substr(1) + "\n"); }, false},
      {"a pipe", [&](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, false},
      {"a folder", [&](const fs::path& p) { fs::create_directories(p / "inside"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const fs::path file = dir / kDeviceIdFileName;
    c.make(file);
    // Taken before the device runs, because a replaced pipe is a regular file afterwards and would
    // wrongly be expected to leave a damaged copy.
    const bool wasFile = fs::is_regular_file(file);
    LogRecorder log;
    const std::string got = DesktopDevice(dir.Str()).UniqueIdentifier();  // a pipe would hang here
    EXPECT_TRUE(IsDeviceIdentifier(got)) << got;
    EXPECT_EQ(got == id, c.kept);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.kept ? 0u : 1u);
    if (c.kept) continue;
    // A regular file that held no identifier is renamed, never overwritten; a pipe is
    // replaced, a folder stays (the identifier then lasts until the game ends).
    size_t damaged = 0;
    // With a start position of 0, rfind can match only at the beginning, so this counts the names
    // that begin with the prefix.
    for (const auto& e : fs::directory_iterator(dir.Path()))
      damaged += e.path().filename().string().rfind("device-id.damaged-", 0) == 0;
    EXPECT_EQ(damaged, wasFile ? 1u : 0u);
    if (!fs::is_directory(file)) EXPECT_EQ(NormalizeDeviceIdentifier(ReadFile(file)), got);
  }
}

// The store keeps the identifier its values were saved under; settling the identifier
// against it never lets a save overwrite values that would read as defaults.
TEST(DesktopDevice, SettlingKeepsAsideAStoreWhoseIdentifierIsGone) {
  const std::string mine = "0123456789abcdef0123456789abcdef", other = "fedcba9876543210fedcba9876543210";
  struct Case {
    const char* name;
    const char* recorded;  // the copy in the store, or null for a store saved before copies were kept
    const char* file;      // the identifier file, or null when missing
    const char* asideLabel;
    std::string expected;  // the identifier settled on; "" for a new one
  } cases[] = {
      {"file and copy agree", mine.c_str(), mine.c_str(), nullptr, mine},
      {"file lost, copy kept", mine.c_str(), nullptr, nullptr, mine},
      {"old store, file kept", nullptr, mine.c_str(), nullptr, mine},
      {"old store, file lost", nullptr, nullptr, ".before-new-device-id-", ""},
      {"store of another identifier", other.c_str(), mine.c_str(), ".other-device-", mine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    {
      // The block lets go of this store before the same folder is opened again as the PlayerPrefs
      // backend.
      auto store = OpenSqlitePreferences(dir.Str());
      store->SetString("SaveCoin", "900");
      if (c.recorded) store->SetString(kDeviceIdStoreKey, c.recorded);
    }
    if (c.file) WriteFile(dir / kDeviceIdFileName, std::string(c.file) + "\n");
    // The backend must be in place before SettleIdentifier, which weighs the identifier file
    // against the copy in the store.
    PlayerPrefs::SetBackend(OpenSqlitePreferences(dir.Str()));
    DesktopDevice device(dir.Str());
    device.SettleIdentifier();
    const std::string id = device.UniqueIdentifier();
    if (c.expected.empty())
      EXPECT_TRUE(IsDeviceIdentifier(id) && id != mine) << id;
    else
      EXPECT_EQ(id, c.expected);
    // However the case was settled, the file and the store must end up naming the same identifier,
    // or the next start would see a mismatch.
    EXPECT_EQ(NormalizeDeviceIdentifier(ReadFile(dir / kDeviceIdFileName)), id);
    EXPECT_EQ(PlayerPrefs::GetString(kDeviceIdStoreKey), id);
    // A store that was moved aside leaves an empty one behind, so the coin value reads as the
    // default "" instead of "900".
    EXPECT_EQ(PlayerPrefs::GetString("SaveCoin"), c.asideLabel ? "" : "900");
    PlayerPrefs::SetBackend(nullptr);

    // SQLite may leave a write-ahead log next to a database under the same base name. Skipping it
    // makes the count below one per store set aside.
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      if (c.asideLabel && e.path().filename().string().find(c.asideLabel) != std::string::npos &&
          e.path().extension() != ".sqlite-wal")
        aside.push_back(e.path());
    if (!c.asideLabel) continue;
    ASSERT_EQ(aside.size(), 1u);
    // The store opens by folder, so the file set aside is copied under the usual name into an
    // empty one. Only the main database file goes along, so "900" must already be in it and not
    // just in a log.
    ScratchDir copy;
    fs::copy_file(aside[0], copy / kPreferencesFileName);
    EXPECT_EQ(OpenSqlitePreferences(copy.Str())->GetString("SaveCoin"), "900") << "the old values are kept";
  }
}

TEST(DesktopDevice, IdentifierStillWorksWhenTheDirectoryCannotBeWritten) {
  ScratchDir dir;
  // A regular file stands where a parent folder is needed, so creating the path fails even for a
  // user whom permissions would not stop.
  WriteFile(dir / "blocker", "");
  LogRecorder log;
  DesktopDevice device((dir / "blocker" / "zorvik").string());
  const std::string id = device.UniqueIdentifier();
  EXPECT_TRUE(IsDeviceIdentifier(id));
  EXPECT_EQ(device.UniqueIdentifier(), id);
  // Two calls give one error: the identifier is held in memory, and the second call does not
  // report the failure again.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(DesktopDevice, NowIsTheLocalTime) {
  setenv("TZ", "ICT-7", 1);  // POSIX form of UTC+7, no time zone database needed
  // Makes the C library take up the changed TZ. The POSIX sign counts from local time to UTC, so
  // -7 lies east of it.
  tzset();
  DesktopDevice device("/nonexistent");
  const long long before = static_cast<long long>(std::time(nullptr));
  const DateTime now = device.Now();
  const long long after = static_cast<long long>(std::time(nullptr));
  // ToEpochSeconds treats the local clock reading as if it were UTC, so it runs 25200 seconds
  // ahead. At epoch 1000 it gives 26200, and taking off 25200 returns 1000, which must fall
  // between the two clock readings.
  const long long asUtc = now.ToEpochSeconds() - 7 * 3600;
  EXPECT_GE(asUtc, before);
  EXPECT_LE(asUtc, after);
  unsetenv("TZ");
  tzset();
}

TEST(DesktopDevice, OnlyWebAddressesReachTheBrowserAsOneArgument) {
  std::vector<std::vector<std::string>> launched;
  DesktopDevice device("/nonexistent", [&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  LogRecorder log;
  // The refused addresses have another scheme, no host, white space inside, or a leading dash that
  // a program could take for an option. Shell characters are no reason to refuse, as no shell
  // reads them.
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.org/Others/ChangeLink.php", true},
      {"HTTP://example.org/a;b$(touch${IFS}x)`id`|cat", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/", false},
      {"http://", false},
      {"http:///path", false},
      {"-http://example.org", false},
      {"http://example.org/a b", false},
      {"http://example.org/\nrm", false},
      {"", false},
  };
  for (const Case& c : cases) {
    launched.clear();
    EXPECT_EQ(device.OpenURL(c.url), c.opens) << c.url;
    if (c.opens) {
      ASSERT_EQ(launched.size(), 1u);
      // Exactly two arguments, with the address unchanged down to its upper-case scheme.
      EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
    } else {
      EXPECT_TRUE(launched.empty()) << c.url;
    }
  }
}

// The real launcher, with a stand-in xdg-open first on PATH: the address must arrive
// untouched as argv[1], and nothing in it may run.
TEST(DesktopDevice, OpenURLStartsXdgOpenWithoutAShell) {
  ScratchDir dir;
  const fs::path script = dir / "xdg-open";
  const fs::path out = dir / "args.txt";
  const fs::path marker = dir / "pwned";
  // The script writes the argument count and the first argument to a temporary file, then renames
  // it. The wait below therefore never finds args.txt half written.
  WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out.string() + ".tmp'\nmv '" +
                        out.string() + ".tmp' '" + out.string() + "'\n");
  chmod(script.c_str(), 0755);
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  // The old PATH stays behind the scratch folder, since the script still has to find mv.
  setenv("PATH", (dir.Str() + ":" + oldPath).c_str(), 1);

  // Should a shell see this address, it would create the marker file. ${IFS} stands in for spaces,
  // which OpenURL refuses.
  const std::string url = "https://example.org/x?a=1&b=$(touch${IFS}" + marker.string() + ");touch${IFS}" +
                          marker.string() + "&`id`";
  {
    DesktopDevice device(dir.Str());
    ASSERT_TRUE(device.OpenURL(url));
    // The script may still be running when OpenURL returns, so this polls for up to 500 times 10
    // ms, or 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(ReadFile(out), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(marker));
}

// A run nobody watches never starts a browser: what would open is logged and kept,
// and what would be refused is still refused.
TEST(DesktopDevice, RecordOnlyModeLogsAndKeepsInsteadOfOpening) {
  int launches = 0;
  // This launcher would report success, so only the counter can tell a real launch from a recorded
  // one.
  DesktopDevice device("/nonexistent", [&](const std::vector<std::string>&) {
    ++launches;
    return true;
  });
  device.SetRecordOnly(true);
  LogRecorder log;
  EXPECT_TRUE(device.OpenURL("http://127.0.0.1:8787/Others/ChangeLink.php?index=0"));
  EXPECT_FALSE(device.OpenURL("-http://127.0.0.1/"));
  EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
  EXPECT_EQ(launches, 0);
  // Only the accepted address is kept; the two refused ones leave no entry.
  EXPECT_EQ(device.OpenedUrls(),
            std::vector<std::string>{"http://127.0.0.1:8787/Others/ChangeLink.php?index=0"});
  EXPECT_TRUE(log.Contains("would open http://127.0.0.1:8787/Others/ChangeLink.php?index=0"));
}

TEST(DesktopDevice, QuitAndDisplaySettingsAreRecordedForTheFrontEnd) {
  Device::SetBackend(MakeDesktopDevice("/nonexistent"));
  EXPECT_FALSE(DesktopQuitRequested());
  Device::Backend().SetTargetFrameRate(60);
  Device::Backend().SetVSyncCount(0);
  Device::Quit();
  EXPECT_TRUE(DesktopQuitRequested());
  // The settings went in through the general Device interface and are read back from the concrete
  // class. A cast to a reference throws if another backend is installed, so a wrong type cannot
  // pass unnoticed.
  auto& desktop = dynamic_cast<DesktopDevice&>(Device::Backend());
  EXPECT_EQ(desktop.TargetFrameRate(), 60);
  EXPECT_EQ(desktop.VSyncCount(), 0);
  Device::SetBackend(nullptr);
  EXPECT_FALSE(DesktopQuitRequested());  // a fake device never asks the front end to quit
}

}  // namespace
}  // namespace zk::test

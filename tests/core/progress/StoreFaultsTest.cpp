// Saved progress through the real store, device identifier and load, with faults of
// the disk, of permissions, of locks and of the identifier file injected between
// launches: once a fault is gone, the next launch has everything saved before it.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Modules.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/FaultVfs.h"
#include "platform/services/SqlitePreferences.h"
#include "platform/services/TestSupport.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

class StoreFaults : public ::testing::Test {
 public:
  ScratchDir dir;
  FaultVfs vfs;
  sqlite3* locker = nullptr;  // another program's connection holding the database

  void TearDown() override {
    ExitGame();
    ReleaseLock();
    vfs.Clear();
    chmod(dir.Path().c_str(), 0755);
  }

  /// As the front end starts: the store, the device identifier, then the saved progress.
  void LaunchGame() {
    engine_ = std::make_unique<Engine>();
    std::string busy;
    ASSERT_TRUE(InstallDesktopServices(*engine_, dir.Str(), ServiceSettings{}, busy)) << busy;
    Modules::LoadDataSave();
  }
  /// As the program ends: the store is closed, which waits for its last save.
  void ExitGame() {
    PlayerPrefs::SetBackend(nullptr);
    Device::SetBackend(nullptr);
    engine_.reset();
  }

  std::string IdFile() const { return (dir / kDeviceIdFileName).string(); }
  std::string StoreFile() const { return (dir / kPreferencesFileName).string(); }
  std::string Identifier() const { return NormalizeDeviceIdentifier(ReadFile(IdFile())); }

  /// Another program holds the database: exclusive keeps out readers too (it can only be
  /// taken while no other connection is open), otherwise only writers are kept out.
  void HoldLock(bool exclusive) {
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &locker), SQLITE_OK);
    if (exclusive) {
      ASSERT_EQ(
          sqlite3_exec(locker, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
          SQLITE_OK);
      // A read takes the lock for good in exclusive mode.
      ASSERT_EQ(sqlite3_exec(locker, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    } else {
      ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
  }
  void ReleaseLock() {
    if (!locker) return;
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    locker = nullptr;
  }

  std::vector<std::string> FilesNamed(std::string_view fragment) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      if (e.path().filename().string().find(fragment) != std::string::npos) out.push_back(e.path().string());
    return out;
  }

 private:
  std::unique_ptr<Engine> engine_;
};

using Hook = std::function<void(StoreFaults&)>;

struct FaultCase {
  const char* name;
  Hook beforeLaunch;              // the fault as the faulty launch starts
  Hook afterLaunch;               // the fault from its first save on
  Hook afterFirstSave;            // the fault from its second save on
  Hook heal;                      // after that launch ended
  bool needsPermissions = false;  // chmod, which root ignores
  int coinsSeen = 1234;           // what the faulty launch plays with
  int coinsAfter = 1234, keysAfter = 7;
  bool quiet = false;  // read leniently: nothing to log
};

void SetMode(const std::string& path, mode_t mode) { ASSERT_EQ(chmod(path.c_str(), mode), 0) << path; }

TEST_F(StoreFaults, OnceTheFaultIsGoneTheNextLaunchHasAllProgressSavedBeforeIt) {
  const Hook none = [](StoreFaults&) {};
  const Hook ioErrors = [](StoreFaults& t) {
    t.vfs.readError = SQLITE_IOERR_READ;
    t.vfs.writeError = SQLITE_IOERR_WRITE;
  };
  const Hook writeIoErrors = [](StoreFaults& t) { t.vfs.writeError = SQLITE_IOERR_WRITE; };
  const Hook diskFull = [](StoreFaults& t) { t.vfs.writeError = SQLITE_FULL; };
  const Hook clear = [](StoreFaults& t) { t.vfs.Clear(); };
  auto idText = [](std::function<std::string(const std::string&)> make) -> Hook {
    return [make](StoreFaults& t) { WriteFile(t.IdFile(), make(t.Identifier())); };
  };

  const FaultCase cases[] = {
      {"I/O error at open", ioErrors, none, none, clear, false, 0},
      {"full disk at open", diskFull, none, none, clear},
      {"I/O error at the first write", none, writeIoErrors, none, clear},
      {"full disk at the first write", none, diskFull, none, clear},
      {"I/O error at a later write", none, none, writeIoErrors, clear, false, 1234, 1334},
      {"full disk at a later write", none, none, diskFull, clear, false, 1234, 1334},
      {"read-only file (chmod)", [](StoreFaults& t) { SetMode(t.StoreFile(), 0444); }, none, none,
       [](StoreFaults& t) { SetMode(t.StoreFile(), 0644); }, true},
      {"read-only folder (chmod)", [](StoreFaults& t) { SetMode(t.dir.Str(), 0555); }, none, none,
       [](StoreFaults& t) { SetMode(t.dir.Str(), 0755); }, true},
      {"read-only file (file system)", [](StoreFaults& t) { t.vfs.readOnlyFile = true; }, none, none, clear},
      {"read-only folder (file system)", [](StoreFaults& t) { t.vfs.readOnlyFolder = true; }, none, none,
       clear},
      {"locked database", [](StoreFaults& t) { t.HoldLock(true); }, none, none,
       [](StoreFaults& t) { t.ReleaseLock(); }},
      {"locked database at a later write", none, none, [](StoreFaults& t) { t.HoldLock(false); },
       [](StoreFaults& t) { t.ReleaseLock(); }, false, 1234, 1334},
      {"identifier in upper case", idText([](const std::string& id) {
         std::string up = id;
         for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         return up;
       }),
       none, none, none, false, 1234, 1334, 17, true},
      {"identifier with white space around it",
       idText([](const std::string& id) { return " \t" + id + "\r\n\n"; }), none, none, none, false, 1234,
       1334, 17, true},
      {"identifier with a stray character",
       idText([](const std::string& id) { return id.substr(0, 9) + "#" + id.substr(9) + "\n"; }), none, none,
       none, false, 1234, 1334, 17},
      {"identifier file deleted", [](StoreFaults& t) { fs::remove(t.IdFile()); }, none, none, none, false,
       1234, 1334, 17},
      {"identifier file replaced by a pipe",
       [](StoreFaults& t) {
         fs::remove(t.IdFile());
         ASSERT_EQ(mkfifo(t.IdFile().c_str(), 0644), 0);
       },
       none, none, none, false, 1234, 1334, 17},
      {"identifier file replaced by a folder",
       [](StoreFaults& t) {
         fs::remove(t.IdFile());
         fs::create_directories(fs::path(t.IdFile()) / "inside");
       },
       none, none, [](StoreFaults& t) { fs::remove_all(t.IdFile()); }, false, 1234, 1334, 17},
  };
  const bool root = geteuid() == 0;
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsPermissions && root) {
      // Root writes through any permission; the file-system rows above cover these faults.
      std::printf("note: running as root, \"%s\" is covered by its file-system row only\n", c.name);
      continue;
    }
    fs::remove_all(dir.Path());
    fs::create_directories(dir.Path());

    // A sound launch saves some progress.
    LaunchGame();
    Modules::totalCoin = 1234;
    Modules::SaveCoin();
    Modules::totalKey = 7;
    Modules::SaveKey();
    ExitGame();
    const std::string identifier = Identifier();
    ASSERT_FALSE(identifier.empty());

    // The faulty launch plays on and saves twice.
    {
      LogRecorder log;
      c.beforeLaunch(*this);
      LaunchGame();
      EXPECT_EQ(Modules::totalCoin, c.coinsSeen);
      c.afterLaunch(*this);
      Modules::totalCoin += 100;
      Modules::SaveCoin();
      PlayerPrefs::WaitUntilWritten();
      c.afterFirstSave(*this);
      Modules::totalKey += 10;
      Modules::SaveKey();
      ExitGame();
      if (c.quiet)
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
      else
        EXPECT_GE(log.Count(LogLevel::Warning), 1u) << "the fault went unreported";
      c.heal(*this);
    }

    // The next launch, with the fault gone.
    LaunchGame();
    EXPECT_EQ(Modules::totalCoin, c.coinsAfter);
    EXPECT_EQ(Modules::totalKey, c.keysAfter);
    ExitGame();
    EXPECT_EQ(Identifier(), identifier);
    EXPECT_TRUE(FilesNamed(".corrupt-").empty()) << "a sound store was moved aside";
    EXPECT_TRUE(FilesNamed(".before-new-device-id-").empty());
    EXPECT_TRUE(FilesNamed(".other-device-").empty());
  }
}

}  // namespace
}  // namespace zk::test

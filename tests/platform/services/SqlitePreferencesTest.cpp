/*
 * Exercises the SQLite-backed preferences store through real files, with a fresh scratch folder
 * for each test. Most tests follow one path: open a store, set or delete keys, flush, let the
 * store be destroyed, then open the folder again, so that what is checked comes from disk and not
 * from memory. Damaged files, stalled or failing writes, killed processes and a folder held by
 * another process are set up around that path. Flush only hands changes over, while
 * WaitUntilWritten reports that they are on disk, so a test needing a disk state waits or closes
 * the store first.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/file.h>

#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "FaultVfs.h"
#include "TestSupport.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/SqlitePreferences.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// Lists the stores moved aside in the folder. The -wal and -shm companions of a moved file share
// its prefix and are left out, so one damaged store counts once.
std::vector<fs::path> AsideFiles(const ScratchDir& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir.Path()))
    if (e.path().filename().string().rfind(std::string(kPreferencesFileName) + ".corrupt-", 0) == 0 &&
        e.path().filename().string().find("-wal") == std::string::npos &&
        e.path().filename().string().find("-shm") == std::string::npos)
      out.push_back(e.path());
  return out;
}

TEST(SqlitePreferences, FlushedValuesSurviveReopeningWithTheirTypes) {
  ScratchDir dir;
  // The length 33 covers the 32 characters written plus the literal's own terminator, so the
  // string holds a NUL in the middle and another at its end. Without the length, construction
  // would stop at the first NUL, after 27 bytes. It serves as key and as value, so both have to be
  // stored by length and without being read as SQL.
  const std::string awkward("a'b\"c; DROP TABLE prefs; --\0tail", 33);
  const std::string big(200000, 'z');
  {
    auto store = OpenSqlitePreferences(dir.Str());
    store->SetString("SaveCoin", "1250");
    store->SetString("SaveCoinmh", "x;y/z.-");
    store->SetInt("SaveTotalUseGame", 7);
    // The lowest 32-bit integer, written as a difference because 2147483648 does not fit an int
    // before the minus sign applies.
    store->SetInt("negative", -2147483647 - 1);
    store->SetString("empty", "");
    store->SetString("tiếng Việt ключ", "giá trị");
    store->SetString(awkward, awkward);
    store->SetString("big", big);
    store->SetString("overwritten", "first");
    store->SetInt("overwritten", 3);  // the last write decides the type
    EXPECT_TRUE(store->Flush());
  }
  auto store = OpenSqlitePreferences(dir.Str());
  EXPECT_EQ(store->GetString("SaveCoin"), "1250");
  EXPECT_EQ(store->GetString("SaveCoinmh"), "x;y/z.-");
  EXPECT_EQ(store->GetInt("SaveTotalUseGame"), 7);
  EXPECT_EQ(store->GetInt("negative"), -2147483647 - 1);
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty"), "");
  EXPECT_EQ(store->GetString("tiếng Việt ключ"), "giá trị");
  EXPECT_EQ(store->GetString(awkward), awkward);
  EXPECT_EQ(store->GetString("big"), big);
  EXPECT_EQ(store->GetInt("overwritten"), 3);
  // An entry has one type: once the integer replaced the text, a string read finds nothing instead
  // of a converted "3".
  EXPECT_EQ(store->GetString("overwritten"), std::nullopt);
  EXPECT_EQ(store->GetInt("SaveCoin"), std::nullopt);  // text "1250" is not an integer entry
  EXPECT_FALSE(store->HasKey("absent"));
}

TEST(SqlitePreferences, DeletionsAndDeleteAllPersist) {
  ScratchDir dir;
  {
    auto store = OpenSqlitePreferences(dir.Str());
    for (const char* k : {"a", "b", "c"}) store->SetString(k, k);
    ASSERT_TRUE(store->Flush());
    // The key went out with an earlier flush, so the deletion has to travel in a flush of its own;
    // dropping a pending write would not be enough. Deleting an absent key must not make the flush
    // fail.
    store->DeleteKey("b");
    store->DeleteKey("never-there");
    ASSERT_TRUE(store->Flush());
  }
  {
    auto store = OpenSqlitePreferences(dir.Str());
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("c"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    // Order within one flush matters: were the wipe applied after the writes, this entry would be
    // lost with the old ones.
    store->SetInt("after", 1);  // written after the wipe, in the same flush
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenSqlitePreferences(dir.Str());
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("after"), 1);
}

TEST(SqlitePreferences, WorksThroughThePlayerPrefsFacadeAndCreatesTheDirectory) {
  ScratchDir dir;
  const std::string nested = (dir / "deep/er/zorvik").string();
  PlayerPrefs::SetBackend(OpenSqlitePreferences(nested));
  EXPECT_TRUE(fs::exists(fs::path(nested) / kPreferencesFileName));
  PlayerPrefs::SetString("SaveSkis", "5");
  PlayerPrefs::SetInt("GetKeyYear", 2026);
  EXPECT_TRUE(PlayerPrefs::Save());
  // An empty memory backend stands between the two SQLite ones, so the values read below have to
  // come from the reopened file.
  PlayerPrefs::SetBackend(MakeMemoryPreferences());
  PlayerPrefs::SetBackend(OpenSqlitePreferences(nested));
  EXPECT_EQ(PlayerPrefs::GetString("SaveSkis"), "5");
  EXPECT_EQ(PlayerPrefs::GetInt("GetKeyYear"), 2026);
  // The facade's backend outlives the test, so it is taken off the scratch folder before that
  // folder is removed.
  PlayerPrefs::SetBackend(MakeMemoryPreferences());
}

TEST(SqlitePreferences, AFolderNamedLikeAUriIsAFolder) {
  ScratchDir dir;
  const fs::path before = fs::current_path();
  // The names have to be relative: an absolute path starts with a slash and could not be mistaken
  // for a URI. Read as URIs, the names below would ask SQLite for an in-memory database, for a VFS
  // called "none", or for "..", the decoded form of %2e%2e.
  fs::current_path(dir.Path());
  for (const char* name : {"file:data?mode=memory", "file:data?vfs=none#x", "file:%2e%2e"}) {
    SCOPED_TRACE(name);
    {
      auto store = OpenSqlitePreferences(name);
      // There is no flush here, so the value reaches the disk only because destroying the store
      // saves what is pending.
      store->SetString("SaveCoin", "5");
    }
    EXPECT_TRUE(fs::is_regular_file(dir / name / kPreferencesFileName));
    EXPECT_EQ(OpenSqlitePreferences(name)->GetString("SaveCoin"), "5");
  }
  // The working directory belongs to the whole process; it is put back before the scratch folder
  // is deleted.
  fs::current_path(before);
}

TEST(SqlitePreferences, AnUnusableDataDirectoryFallsBackToMemoryWithAnError) {
  ScratchDir dir;
  // A regular file in the middle of the path stops the folder from being created whatever rights
  // the user running the tests has.
  WriteFile(dir / "blocker", "a file where the directory should be");
  LogRecorder log;
  auto store = OpenSqlitePreferences((dir / "blocker" / "zorvik").string());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  store->SetString("k", "v");
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(store->GetString("k"), "v");
}

// A real store with enough rows to span several pages, closed cleanly.
std::string MakeRealStoreBytes(const ScratchDir& dir) {
  {
    auto store = OpenSqlitePreferences(dir.Str());
    // The values alone come to 400 * 100 = 40000 bytes, about ten pages of 4096 bytes, which
    // leaves room to damage some pages and keep others.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    EXPECT_TRUE(store->Flush());
  }
  // Read after the scope has closed the store, since rows still in a write-ahead log would be
  // absent from the main file.
  return ReadFile(dir / kPreferencesFileName);
}

TEST(SqlitePreferences, AnUnreadableFileIsMovedAsideAndDefaultsComeBack) {
  struct Case {
    const char* name;
    std::function<std::string(const ScratchDir&)> make;  // the bytes to leave as the store
  } cases[] = {
      {"text", [](const ScratchDir&) { return std::string(5000, 'x') + "not a database"; }},
      {"zeros", [](const ScratchDir&) { return std::string(8192, '\0'); }},
      {"damaged pages",
       [](const ScratchDir& d) {
         std::string bytes = MakeRealStoreBytes(d);
         // Overwrites bytes 4096 to 12287 and keeps the first 4096, so the file still begins with
         // a valid SQLite header and the damage shows only further in.
         for (size_t i = 4096; i < std::min<size_t>(bytes.size(), 3 * 4096); ++i) bytes[i] = '\xab';
         return bytes;
       }},
      {"truncated",
       [](const ScratchDir& d) {
         std::string bytes = MakeRealStoreBytes(d);
         // The extra 100 bytes put the cut inside a page: 40960 bytes, for example, become 20580,
         // which is five pages of 4096 and a piece of a sixth.
         bytes.resize(bytes.size() / 2 + 100);
         return bytes;
       }},
      {"foreign table",
       [](const ScratchDir& d) {
         // A sound database, but not one of ours: its prefs table has another shape.
         const std::string path = (d / "foreign.sqlite").string();
         sqlite3* db = nullptr;
         EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
         EXPECT_EQ(
             sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, other INT); INSERT INTO prefs VALUES('a', 1)",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
         sqlite3_close(db);
         std::string bytes = ReadFile(path);
         // Only the bytes are wanted; the caller writes them under the store's own name.
         fs::remove(path);
         return bytes;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    std::string bytes = c.make(dir);
    ASSERT_FALSE(bytes.empty());
    // A log left by building the case could otherwise be applied to the bytes planted here.
    // Removing a file that is not there is no error.
    fs::remove(dir / (std::string(kPreferencesFileName) + "-wal"));
    WriteFile(dir / kPreferencesFileName, bytes);

    LogRecorder log;
    auto store = OpenSqlitePreferences(dir.Str());
    // Counts lines of every level, so the move is reported once and nothing else is logged.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("moved to"));
    EXPECT_FALSE(store->HasKey("key1"));
    auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    // Compared as a bool, so a mismatch prints the message and not thousands of raw bytes.
    EXPECT_TRUE(ReadFile(aside[0]) == bytes) << "the file moved aside differs from the one found";

    store->SetString("SaveCoin", "3");
    ASSERT_TRUE(store->Flush());
    store.reset();
    // Takes over the log sink from the outer recorder, so it sees only what the second opening
    // logs. It must stay empty: the replacement store is sound and is not moved aside again.
    LogRecorder quiet;
    auto again = OpenSqlitePreferences(dir.Str());
    EXPECT_EQ(again->GetString("SaveCoin"), "3");
    EXPECT_TRUE(quiet.lines.empty());
  }
}

// Runs in a child: saves in a tight loop, reporting each completed flush on the pipe.
[[noreturn]] void SaveForever(const std::string& dir, int reportFd) {
  auto store = OpenSqlitePreferences(dir);
  // Carries on from the value the previous round left on disk, which lets the parent expect each
  // report to be one higher than the last.
  int i = store->GetInt("counter").value_or(0);
  for (;;) {
    ++i;
    // Takes back the marker set at the end of the previous pass, as the counter write below
    // replaces the negative value. Neither may be found in the file, because no flush happens
    // while they are set.
    store->DeleteKey("unflushed");
    store->SetInt("counter", i);
    store->SetString("counterText", std::to_string(i));
    // Length and letter both follow from the counter, so the parent can tell whether they belong
    // together: 750 gives 550 bytes of 'w', as 750 % 26 is 22.
    store->SetString("padding",
                     std::string(static_cast<size_t>(500 + i % 700), static_cast<char>('a' + i % 26)));
    for (int slot = 0; slot < 4; ++slot) store->SetInt("slot" + std::to_string(slot), i);
    // Waits for the disk, since a report on the pipe has to mean that the values are stored. The
    // distinct exit codes tell a failed save from a failed report.
    if (!store->WaitUntilWritten()) _exit(3);
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    store->SetString("unflushed", "must never reach the disk");
    store->SetInt("counter", -i);
  }
}

// Each round forks a saving child, kills it after a growing number of reports, from 30 up to 289,
// and opens what it left behind. The counter is the reference: every other key has to match it,
// which shows that a flush lands whole or not at all. SIGKILL ends the process but not the system,
// so this covers a crash of the game and not a power cut.
TEST(SqlitePreferences, KillingTheProcessMidSaveKeepsTheLastFlushedState) {
  ScratchDir dir;
  int lastSeen = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The store opened in the previous round is already destroyed here; a SQLite connection must
    // not be carried across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(dir.Str(), fds[1]);
    }
    // With the parent's copy of the write end left open, the reads below would never see the end
    // of the pipe once the child is dead.
    close(fds[1]);
    const int flushesBeforeKill = 30 + round * 37;
    int reported = lastSeen, value = 0, seen = 0;
    while (seen < flushesBeforeKill &&
           read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
      EXPECT_EQ(value, reported + 1);
      reported = value;
      ++seen;
    }
    ASSERT_EQ(seen, flushesBeforeKill) << "the saving child stopped early";
    kill(child, SIGKILL);
    int status = 0;
    // Reaping the child first means that it can report nothing more. Reports it sent before the
    // kill are still in the pipe, and the loop below drains them to find the last one.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) reported = value;
    close(fds[0]);

    auto store = OpenSqlitePreferences(dir.Str());
    const int counter = store->GetInt("counter").value_or(-1);
    // The flush after the last report may have committed before the kill, never more:
    // unflushed changes never reach the writer.
    EXPECT_GE(counter, reported);
    EXPECT_LE(counter, reported + 1);
    EXPECT_EQ(store->GetString("counterText"), std::to_string(counter));
    auto padding = store->GetString("padding");
    ASSERT_TRUE(padding.has_value());
    EXPECT_EQ(padding->size(), static_cast<size_t>(500 + counter % 700));
    EXPECT_EQ(padding->front(), static_cast<char>('a' + counter % 26));
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(store->GetInt("slot" + std::to_string(slot)), counter);
    EXPECT_FALSE(store->HasKey("unflushed"));
    EXPECT_TRUE(AsideFiles(dir).empty());
    // The next child starts from the stored counter, which may be one above the last report.
    lastSeen = counter;
  }
}

TEST(SqlitePreferences, SavingNeverWaitsForTheDiskAndAFailedSaveIsTriedAgain) {
  ScratchDir dir;
  // Declared before the store and so destroyed after it, which keeps the VFS in place for as long
  // as the store may write.
  FaultVfs vfs;
  auto store = OpenSqlitePreferences(dir.Str());
  store->SetInt("coins", 1);
  // Gets the first save fully through before the gate closes, so the stall below hits an ordinary
  // commit.
  ASSERT_TRUE(store->WaitUntilWritten());

  // The disk stalls in the middle of a commit: the game thread still saves and reads.
  // Were a flush to wait for the disk, this would never get past the second flush.
  vfs.CloseGate();
  store->SetInt("coins", 2);
  EXPECT_TRUE(store->Flush());
  while (vfs.waitingAtGate == 0) std::this_thread::yield();
  // Made while the commit carrying 2 is held at the gate; the read below has to return this newer
  // value although neither is on disk yet.
  store->SetInt("coins", 3);
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(store->GetInt("coins"), 3);
  vfs.OpenGate();
  ASSERT_TRUE(store->WaitUntilWritten());

  // A failed save stays pending, is reported once and goes in with the next try.
  LogRecorder log;
  vfs.writeError = SQLITE_FULL;
  store->SetInt("keys", 5);
  EXPECT_FALSE(store->WaitUntilWritten());
  // Changes made after the failure join those still pending: the next successful try has to store
  // 6 instead of 5 and also remove "coins".
  store->SetInt("keys", 6);
  store->DeleteKey("coins");
  EXPECT_FALSE(store->Flush()) << "a failing store reports it";
  EXPECT_FALSE(store->WaitUntilWritten());
  vfs.writeError = 0;
  EXPECT_TRUE(store->WaitUntilWritten());
  EXPECT_TRUE(store->Flush());
  // Three calls reported failure, yet only one line reaches Error level. The "works again" line is
  // logged below that level, or the count would be two.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("database or disk is full"));
  EXPECT_TRUE(log.Contains("works again"));
  store.reset();

  auto again = OpenSqlitePreferences(dir.Str());
  EXPECT_FALSE(again->HasKey("coins"));
  EXPECT_EQ(again->GetInt("keys"), 6);
}

TEST(SqlitePreferences, ClosingWaitsForTheLastSave) {
  ScratchDir dir;
  {
    FaultVfs vfs;
    auto store = OpenSqlitePreferences(dir.Str());
    vfs.CloseGate();
    store->SetString("SaveCoin", "40");
    store->Flush();
    // Destroying the store blocks this thread until the commit is done, so another thread has to
    // open the gate. It does so only once a commit is waiting there.
    std::thread opener([&] {
      while (vfs.waitingAtGate == 0) std::this_thread::yield();
      vfs.OpenGate();
    });
    store.reset();  // returns once the commit is through the gate
    opener.join();
  }
  EXPECT_EQ(OpenSqlitePreferences(dir.Str())->GetString("SaveCoin"), "40");
}

TEST(DataFolderLock, OneGamePerDataFolder) {
  ScratchDir dir;
  // Another process holds the folder, as a running game does.
  const std::string lockPath = (dir / kDataFolderLockFileName).string();
  // The pipe carries one byte from the child once it has the lock. Without that signal the parent
  // could open the folder before it is held.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(3);
    char c = 1;
    if (write(ready[1], &c, 1) != 1) _exit(4);
    for (;;) pause();
  }
  // If the child exits early, the read below then returns 0 and the assertion fails, where an open
  // write end would leave it waiting for ever.
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);

  std::string busy;
  // A folder in use gives a null store and a reason, unlike an unusable folder, which gives a
  // store kept in memory.
  EXPECT_EQ(OpenSqlitePreferences(dir.Str(), &busy), nullptr);
  EXPECT_NE(busy.find("another game is running"), std::string::npos) << busy;

  // The game says so in one line and exits with status 2, touching nothing.
  const char* bin = std::getenv("ZORVIK_BINARY_DIR");
  const std::string err = (dir / "stderr.txt").string();
  const std::string cmd = std::string(bin ? bin : "build") + "/zorvik --headless --seconds 1 --data-dir " +
                          dir.Str() + " > /dev/null 2> " + err;
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status and not the exit code, so it has to be taken apart before
  // comparing with 2.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << cmd << " -> " << status;
  const std::string said = ReadFile(err);
  EXPECT_NE(said.find("another game is running on the data folder"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_FALSE(fs::exists(dir / kPreferencesFileName));
  EXPECT_FALSE(fs::exists(dir / "device-id"));

  // A holder that dies, however it dies, leaves the folder free.
  kill(holder, SIGKILL);
  // The kernel drops a flock lock when its last descriptor closes, which a kill also brings about.
  // Waiting for the child makes sure that has happened before the folder is opened.
  waitpid(holder, nullptr, 0);
  auto store = OpenSqlitePreferences(dir.Str(), &busy);
  ASSERT_NE(store, nullptr);
  // Within one process the folder is shared: the front end reopens its own store.
  auto again = OpenSqlitePreferences(dir.Str(), &busy);
  ASSERT_NE(again, nullptr);
  store.reset();
  // Closing one of two stores must not stop this process from taking the folder once more.
  DataFolderLock stillHeld(dir.Str());
  EXPECT_TRUE(stillHeld.Held());
}

}  // namespace
}  // namespace zk::test

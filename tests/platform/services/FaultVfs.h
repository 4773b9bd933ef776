#pragma once
// A SQLite file system that passes everything to the real one, except the faults a
// test turns on: I/O errors or a full disk on reads and writes, a read-only file or
// folder, and writes that wait at a gate. Installed as the default while alive, so the
// store under test goes through it unchanged.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

namespace zk::test {

class FaultVfs {
 public:
  /// A code (SQLITE_IOERR_READ ...) that every read returns; 0 for none.
  std::atomic<int> readError{0};
  /// A code (SQLITE_IOERR_WRITE, SQLITE_FULL ...) that every write, truncation and sync returns.
  std::atomic<int> writeError{0};
  /// Writes that still succeed before every later one fails with SQLITE_IOERR_WRITE, as
  /// when the power goes in the middle of a commit; -1 for no limit.
  std::atomic<int> writesLeft{-1};
  /// The database file opens read-only, as on a file without write permission.
  std::atomic<bool> readOnlyFile{false};
  /// No file can be created or deleted, as in a folder without write permission.
  std::atomic<bool> readOnlyFolder{false};
  /// Writes wait until the gate opens again.
  void CloseGate() {
    std::lock_guard<std::mutex> g(gateMutex_);
    gateClosed_ = true;
  }
  void OpenGate() {
    {
      std::lock_guard<std::mutex> g(gateMutex_);
      gateClosed_ = false;
    }
    gate_.notify_all();
  }
  /// Writes that reached the closed gate so far.
  std::atomic<int> waitingAtGate{0};

  FaultVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    EXPECT_NE(real_, nullptr);
    std::memset(&vfs_, 0, sizeof vfs_);
    vfs_ = *real_;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "zorvik-fault";
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    vfs_.xDelete = &Delete;
    Current() = this;
    EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
  }
  ~FaultVfs() {
    OpenGate();
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    Current() = nullptr;
  }
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  void Clear() {
    readError = 0;
    writeError = 0;
    readOnlyFile = false;
    readOnlyFolder = false;
    writesLeft = -1;
    OpenGate();
  }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };

  static FaultVfs*& Current() {
    static FaultVfs* current = nullptr;
    return current;
  }
  static FaultVfs& Self(sqlite3_vfs* vfs) { return *static_cast<FaultVfs*>(vfs->pAppData); }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  void WaitAtGate() {
    std::unique_lock<std::mutex> g(gateMutex_);
    if (!gateClosed_) return;
    ++waitingAtGate;
    gate_.wait(g, [&] { return !gateClosed_; });
  }

  bool TakeWrite() {
    int left = writesLeft.load();
    while (left > 0 && !writesLeft.compare_exchange_weak(left, left - 1)) {
    }
    return left != 0;
  }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FaultVfs& self = Self(vfs);
    File* f = reinterpret_cast<File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->base.pMethods = nullptr;
    if (self.readOnlyFolder && name && (flags & SQLITE_OPEN_CREATE)) {
      int exists = 0;
      self.real_->xAccess(self.real_, name, SQLITE_ACCESS_EXISTS, &exists);
      if (!exists) return SQLITE_CANTOPEN;
    }
    if (self.readOnlyFile && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE)) {
      // What SQLite itself does when the file refuses writing: open it for reading only.
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = self.real_->xOpen(self.real_, name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    static const sqlite3_io_methods methods = MakeMethods();
    f->base.pMethods = f->real->pMethods ? &methods : nullptr;
    return rc;
  }
  static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    FaultVfs& self = Self(vfs);
    if (self.readOnlyFolder) return SQLITE_IOERR_DELETE;
    return self.real_->xDelete(self.real_, name, syncDir);
  }

  static sqlite3_io_methods MakeMethods() {
    sqlite3_io_methods m{};
    m.iVersion = 3;
    m.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    m.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
      if (int e = Current()->readError.load()) return e;
      return Real(f)->pMethods->xRead(Real(f), buf, n, at);
    };
    m.xWrite = [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
      Current()->WaitAtGate();
      if (int e = Current()->writeError.load()) return e;
      if (!Current()->TakeWrite()) return SQLITE_IOERR_WRITE;
      return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      if (int e = Current()->writeError.load()) return e;
      if (Current()->writesLeft.load() == 0) return SQLITE_IOERR_TRUNCATE;
      return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    m.xSync = [](sqlite3_file* f, int flags) {
      if (int e = Current()->writeError.load()) return e;
      if (Current()->writesLeft.load() == 0) return SQLITE_IOERR_FSYNC;
      return Real(f)->pMethods->xSync(Real(f), flags);
    };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return Real(f)->pMethods->xFileSize(Real(f), size);
    };
    m.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    m.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
      return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    };
    m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    };
    m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    m.xShmUnmap = [](sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); };
    // No memory-mapped reads: every read passes the fault check.
    m.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
      *out = nullptr;
      return SQLITE_OK;
    };
    m.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
    return m;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  std::mutex gateMutex_;
  std::condition_variable gate_;
  bool gateClosed_ = false;
};

}  // namespace zk::test

#pragma once
// One running game per data folder: an advisory lock on a file in the folder,
// held for as long as the game keeps the folder open. The system drops it when
// the process ends, however it ends, so a killed game never leaves it behind.

#include <string>

namespace zk {

/// Name of the lock file inside the data directory.
inline constexpr const char* kDataFolderLockFileName = "zorvik.lock";

class DataFolderLock {
 public:
  /// Takes the lock of dataDir (which must exist). Within one process the lock is
  /// shared: a second holder of the same folder only adds a reference.
  explicit DataFolderLock(const std::string& dataDir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  /// False when another process holds the folder.
  bool Held() const { return held_; }
  /// True when the folder could not be locked for another reason (no lock file can be
  /// made there); the game may then go on, since no other game can be shown to run.
  bool Unlockable() const { return !held_ && !busy_; }
  /// Why the lock is not held, as one phrase.
  const std::string& Problem() const { return problem_; }

 private:
  std::string key_;
  bool held_ = false;
  bool busy_ = false;
  std::string problem_;
};

}  // namespace zk

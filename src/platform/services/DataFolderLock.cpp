#include "platform/services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

namespace zk {

namespace {

struct Entry {
  int fd = -1;
  int holders = 0;
};

// flock belongs to an open file: a second open in this process would conflict with
// the first, so every holder of one folder shares one descriptor. The registry is
// never destroyed: a store held in a static may release its lock after every other
// static of this file is gone.
std::mutex& RegistryMutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::map<std::string, Entry>& Registry() {
  static auto* entries = new std::map<std::string, Entry>;
  return *entries;
}

std::string FolderKey(const std::string& dataDir) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(dataDir, ec);
  return ec ? dataDir : p.string();
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& dataDir) : key_(FolderKey(dataDir)) {
  std::lock_guard<std::mutex> guard(RegistryMutex());
  auto it = Registry().find(key_);
  if (it != Registry().end()) {
    ++it->second.holders;
    held_ = true;
    return;
  }
  const std::string path = (std::filesystem::path(key_) / kDataFolderLockFileName).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A read-only folder may still hold the file from an earlier launch; a lock needs no write access.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    problem_ = std::string("cannot make the lock file ") + path + ": " + std::strerror(errno);
    return;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    busy_ = errno == EWOULDBLOCK;
    problem_ = busy_ ? "another game is running on the data folder " + key_
                     : std::string("cannot lock ") + path + ": " + std::strerror(errno);
    ::close(fd);
    return;
  }
  Registry()[key_] = Entry{fd, 1};
  held_ = true;
}

DataFolderLock::~DataFolderLock() {
  if (!held_) return;
  std::lock_guard<std::mutex> guard(RegistryMutex());
  auto it = Registry().find(key_);
  if (it == Registry().end() || --it->second.holders > 0) return;
  ::close(it->second.fd);  // closing the only descriptor drops the lock
  Registry().erase(it);
}

}  // namespace zk

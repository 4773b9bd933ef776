// Start-up time of the real binary: from launching the process to the end of
// its first headless frame (the headline, the median over the launches; the
// report that follows the frame marks it), and to its exit. Each launch gets a
// fresh data folder, as a first start after install does, and runs on two
// cores (0 and 1, as taskset -c 0,1 would), a phone's worth of cores.
//
//   bench_startup [--runs N] [--binary PATH]

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The first two cores this process may use: 0 and 1 when it may use all of
// them; `taskset -c 6,7 bench_startup` moves the launches to two other cores
// (when another job keeps 0 and 1 busy).
bool PinToTwoCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
  cpu_set_t want;
  CPU_ZERO(&want);
  for (int c = 0; c < CPU_SETSIZE && CPU_COUNT(&want) < 2; ++c)
    if (CPU_ISSET(c, &allowed)) CPU_SET(c, &want);
  return CPU_COUNT(&want) > 0 && sched_setaffinity(0, sizeof want, &want) == 0;
}

struct LaunchTimes {
  double firstFrameMs = -1;  // until the report, written right after the frame, arrives
  double exitMs = -1;        // until the process has exited (shutdown included)
};

// One launch in a fresh data folder; times < 0 when the game could not be
// started, wrote no report or did not exit cleanly.
LaunchTimes Launch(const std::string& binary, const std::filesystem::path& dataDir) {
  LaunchTimes out;
  // The report goes to a pipe in the file system: the game writes it after the
  // frames have run and before the engine is torn down, so its arrival marks the
  // end of the first frame (its standard output would only be flushed at exit).
  const std::filesystem::path report = dataDir / "report.fifo";
  if (mkfifo(report.c_str(), 0600) != 0) {
    std::fprintf(stderr, "bench_startup: cannot make %s: %s\n", report.c_str(), std::strerror(errno));
    return out;
  }
  // One frame at 60 frames a second: --seconds rounds to a whole number of frames.
  std::vector<std::string> args = {binary,       "--headless",     "--seconds", "0.0167",
                                   "--data-dir", dataDir.string(), "--report",  report.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", binary.c_str(), std::strerror(spawned));
    return out;
  }
  // Opened without waiting for the writer; poll reports nothing until the game
  // has opened its end, then data, then the hang-up when it closes it.
  const int fd = open(report.c_str(), O_RDONLY | O_NONBLOCK);
  bool gotReport = false, exited = false;
  std::chrono::steady_clock::time_point arrived;
  int status = 0;
  while (fd >= 0) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, 20);
    if (ready > 0) {
      char buffer[4096];
      const ssize_t n = (p.revents & POLLIN) ? read(fd, buffer, sizeof buffer) : 0;
      if (n > 0 && !gotReport) arrived = std::chrono::steady_clock::now();
      if (n > 0) gotReport = true;
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;  // the game closed the report
    } else if (ready == 0 && waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;  // ended without (finishing) a report
      break;
    }
  }
  if (fd >= 0) close(fd);
  while (!exited && waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return out;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !gotReport) {
    std::fprintf(stderr, "bench_startup: %s failed (status %d%s)\n", binary.c_str(), status,
                 gotReport ? "" : ", no report");
    return out;
  }
  out.firstFrameMs = std::chrono::duration<double, std::milli>(arrived - start).count();
  out.exitMs = std::chrono::duration<double, std::milli>(end - start).count();
  return out;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  std::string binary = ZORVIK_GAME_BINARY;
  int runs = 15;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (a == "--binary" && i + 1 < argc) {
      binary = argv[++i];
    } else {
      std::fprintf(stderr, "usage: bench_startup [--runs N] [--binary PATH]\n");
      return 2;
    }
  }
  if (runs < 1) {
    std::fprintf(stderr, "bench_startup: --runs needs a positive number\n");
    return 2;
  }
  if (!PinToTwoCores()) std::fprintf(stderr, "bench_startup: cannot pin to two cores; running unpinned\n");

  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "zorvik-startup-XXXXXX").string();
  if (ec || !mkdtemp(pattern.data())) {
    std::fprintf(stderr, "bench_startup: cannot make a temporary folder\n");
    return 1;
  }
  const std::filesystem::path root = pattern;
  std::vector<double> firstFrame, exit;
  // The first launch only warms the file cache (binary, libraries, fonts, data files).
  for (int i = 0; i <= runs; ++i) {
    const std::filesystem::path dataDir = root / std::to_string(i);
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
      std::fprintf(stderr, "bench_startup: cannot make %s: %s\n", dataDir.c_str(), ec.message().c_str());
      std::filesystem::remove_all(root, ec);
      return 1;
    }
    const LaunchTimes t = Launch(binary, dataDir);
    std::filesystem::remove_all(dataDir, ec);
    if (t.firstFrameMs < 0) {
      std::filesystem::remove_all(root, ec);
      return 1;
    }
    if (i == 0) continue;
    firstFrame.push_back(t.firstFrameMs);
    exit.push_back(t.exitMs);
  }
  std::filesystem::remove_all(root, ec);

  std::printf("launches=%zu\n", firstFrame.size());
  std::printf("startup_exit_ms=%.1f\n", Median(exit));
  std::printf("startup_first_frame_ms_min=%.1f\n", *std::min_element(firstFrame.begin(), firstFrame.end()));
  std::printf("startup_first_frame_ms_max=%.1f\n", *std::max_element(firstFrame.begin(), firstFrame.end()));
  std::printf("startup_first_frame_ms=%.1f\n", Median(firstFrame));
  return 0;
}

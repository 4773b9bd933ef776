// Bad options and bad input files given to the real binary: each one is a single
// line naming the problem and a non-zero status, never a hang or a silent success.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/GameLaunch.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;  // exit status; 124 when the time-out guard stopped it
  std::string out;  // standard output and standard error
};

class BadInputCli : public GameLaunchTest {
 protected:
  BadInputCli() : GameLaunchTest("zorvik-bad-", "") {}

  /// Runs `zorvik --headless --data-dir DIR args`, standard output to stdoutTo when
  /// given. The time-out only keeps a regression (a blocking open) from stalling the
  /// suite; it measures nothing.
  Outcome Run(const std::string& args, const std::string& stdoutTo = "") {
    const char* bin = std::getenv("ZORVIK_BINARY_DIR");
    const std::string cmd = "timeout -s KILL 20 " + std::string(bin ? bin : "build") +
                            "/zorvik --headless --data-dir " + (dir / "data").string() + " " + args +
                            " 2>&1" + (stdoutTo.empty() ? "" : " >" + stdoutTo);
    Outcome r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }
};

TEST_F(BadInputCli, EachBadInputIsOneLineAndAFailingStatus) {
  // A first launch makes the device identifier (and says so), so the cases below each
  // print only their own line.
  Launch("", 0);
  const fs::path fifo = dir / "fifo", folder = dir / "folder", big = dir / "big.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(folder);
  std::ofstream(big).close();
  fs::resize_file(big, (64u << 20) + 1);  // sparse: one byte over the limit
  const std::string d = dir.string();

  struct Case {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"--seconds 1e17", 2, "--seconds needs a number of seconds from 0 to 604800, not '1e17'"},
      {"--seconds 1e300", 2, "--seconds needs"},
      {"--seconds nan", 2, "--seconds needs"},
      {"--seconds -1", 2, "--seconds needs"},
      {"--seconds", 2, "--seconds needs a value"},
      {"--fps 0", 2, "--fps needs a number from 1 to 1000, not '0'"},
      {"--fps 1e9", 2, "--fps needs"},
      {"--screenshot " + d + "/a.png --after 1e17", 2, "--after needs a number of seconds from 0 to 604800"},
      {"--size 100000x100", 2, "--size needs WIDTHxHEIGHT in pixels, 16 to 8192 each"},
      {"--size 540x", 2, "--size needs"},
      {"--seed -1", 2, "--seed needs a whole number from 0 to 999999999999999, not '-1'"},
      {"--seed 18446744073709551616", 2, "--seed needs"},
      {"--http-timeout 1e17", 2, "--http-timeout: expected a number of seconds above 0 and at most 3600"},
      {"--http-connect-timeout nan", 2, "--http-connect-timeout: expected"},
      {"--location 91,0", 2, "--location: expected LAT,LON"},
      {"--data-dir ''", 2, "--data-dir needs a folder, not an empty name"},
      {"--report ''", 2, "--report needs a file, not an empty name"},
      {"--input ''", 2, "--input needs a file, not an empty name"},
      {"--input " + fifo.string(), 2, fifo.string() + ": is not a regular file"},
      {"--input /dev/zero", 2, "/dev/zero: is not a regular file"},
      {"--input " + folder.string(), 2, folder.string() + ": is a folder, not an input file"},
      {"--input " + d + "/missing.txt", 2,
       d + "/missing.txt: cannot read the input file: No such file or directory"},
      {"--input " + big.string(), 2, big.string() + ": the input file is larger than 64 MiB"},
      {"--seconds 0 --report " + d + "/no/such/folder/r.json", 2,
       "cannot write the report to " + d + "/no/such/folder/r.json: No such file or directory"},
      {"--seconds 0 --report " + folder.string(), 2,
       "cannot write the report to " + folder.string() + ": Is a directory"},
      {"--seconds 0 --report " + fifo.string(), 2,
       "cannot write the report to " + fifo.string() + ": no program reads that pipe"},
      {"--seconds 0 --report /dev/full", 1, "cannot write the report to /dev/full: No space left on device"},
      // A control character in a bad value must not reach the terminal.
      {"'--bad\x1b[2J'", 2, "unknown option '--bad?[2J' (see --help)"},
  };
  for (const Case& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find("zorvik: " + c.says), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << c.args;
  }
}

TEST_F(BadInputCli, ReportGoesWhereAskedAndSeedsAtTheBoundAreExact) {
  const fs::path report = dir / "r.json";
  const Outcome r = Run("--seconds 0 --seed 999999999999999 --report " + report.string());
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream f(report);
  const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"seed\": 999999999999999,"), std::string::npos) << text;

  // A report to standard output that cannot be written is a failure too.
  const Outcome full = Run("--seconds 0", "/dev/full");
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.out.find("zorvik: cannot write the report to standard output"), std::string::npos)
      << full.out;
}

TEST_F(BadInputCli, AScreenshotThatCannotBeWrittenFails) {
  const Outcome r = Run("--screenshot /dev/full --after 1");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("zorvik: cannot write /dev/full: No space left on device"), std::string::npos)
      << r.out;
}

// True once the process has a handler for SIGTERM (Linux: SigCgt in its status).
bool CatchesTerminate(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
  return false;
}

// The offscreen window's library turns SIGTERM into a quit event; a long screenshot
// run must still stop on it.
TEST_F(BadInputCli, ATerminateSignalStopsALongScreenshotRun) {
  const char* bin = std::getenv("ZORVIK_BINARY_DIR");
  const std::string zorvik = std::string(bin ? bin : "build") + "/zorvik", data = (dir / "data").string(),
                    png = (dir / "a.png").string(), log = (dir / "log.txt").string();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execl(zorvik.c_str(), "zorvik", "--data-dir", data.c_str(), "--screenshot", png.c_str(), "--after",
            "604800", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Wait (at most 20 s) for the handler, so the signal is not simply fatal.
  for (int i = 0; i < 200 && !CatchesTerminate(pid); ++i) ::usleep(100'000);
  EXPECT_TRUE(CatchesTerminate(pid)) << "no SIGTERM handler appeared";
  ::kill(pid, SIGTERM);
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 200 && !ended; ++i) {
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) ::usleep(100'000);
  }
  if (!ended) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  EXPECT_TRUE(ended) << "still running 20 s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  std::ifstream f(log);
  std::stringstream text;
  text << f.rdbuf();
  EXPECT_NE(text.str().find("zorvik: stopped at "), std::string::npos) << text.str();
  EXPECT_FALSE(fs::exists(png));
}

}  // namespace
}  // namespace zk::test

/*
 * Starts child programs for tests and captures what they print. Spawn connects a child's stdout
 * and stderr to one pipe, and ReadUntil drains that pipe until a condition, end of file or a
 * deadline. ServerProcess uses both to learn the server's port from its output, then stops the
 * child on destruction. RunProgram uses them to collect output up to the exit code.
 */
#include "ServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>

#include <chrono>
#include <filesystem>

extern char** environ;

namespace zorvik::server::test {
namespace {

pid_t Spawn(const std::vector<std::string>& args, int& readEnd) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates on 1 and 2 survive exec, while O_CLOEXEC closes the original pipe ends in the
  // child.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or the reader would never see end of file after the child
  // exits.
  close(pipeEnds[1]);
  readEnd = pipeEnds[0];
  return pid;
}

// Reads until `stop` returns true, end of file, or `seconds` pass.
template <typename Stop>
void ReadUntil(int fd, std::string& text, int seconds, Stop stop) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  char buffer[512];
  while (!stop() && std::chrono::steady_clock::now() < deadline) {
    pollfd waiting{fd, POLLIN, 0};
    // Waiting at most 200 ms per turn lets a silent child still reach the deadline check.
    if (poll(&waiting, 1, 200) <= 0) continue;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
}

}  // namespace

std::string ServerBinary() {
  const char* dir = std::getenv("ZORVIK_BINARY_DIR");
  return std::string(dir ? dir : "build") + "/zorvik-server";
}

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-server-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = -1;
  // Port 0 from the zeroed address makes the kernel pick one, which getsockname then reports.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  close(fd);
  return port;
}

ServerProcess::ServerProcess(const std::vector<std::string>& args) {
  std::vector<std::string> all{ServerBinary()};
  all.insert(all.end(), args.begin(), args.end());
  all.insert(all.end(), {"--listen", "127.0.0.1:0"});
  int fd = -1;
  pid_ = Spawn(all, fd);
  if (pid_ < 0) return;
  const std::string marker = "listening on http://127.0.0.1:";
  ReadUntil(fd, output_, 20, [&] {
    // Waiting for the newline avoids reading a port cut short, such as 43 of 43817. Without the
    // marker, npos + 1 wraps to 0 and any newline matches, hence the second check.
    return output_.find('\n', output_.find(marker) + 1) != std::string::npos &&
           output_.find(marker) != std::string::npos;
  });
  close(fd);
  const auto at = output_.find(marker);
  if (at != std::string::npos) port_ = std::atoi(output_.c_str() + at + marker.size());
}

bool ServerProcess::Alive() {
  if (pid_ < 0 || status_ >= 0) return false;
  int status = 0;
  // A successful wait reaps the child, so the saved status keeps later calls from waiting on that
  // pid again.
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    return false;
  }
  return true;
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0 && Alive()) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

int RunProgram(const std::vector<std::string>& args, std::string& output) {
  int fd = -1;
  const pid_t pid = Spawn(args, fd);
  if (pid < 0) return -1;
  ReadUntil(fd, output, 120, [] { return false; });
  close(fd);
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by signal gives -1, the same as a failed start.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zorvik::server::test

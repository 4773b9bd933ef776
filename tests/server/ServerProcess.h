#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace zorvik::server::test {

/// The built zorvik-server started on a free local port; stopped on destruction.
class ServerProcess {
 public:
  /// Starts it with `args` plus "--listen 127.0.0.1:0"; Started() tells whether it answered.
  explicit ServerProcess(const std::vector<std::string>& args);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool Started() const { return port_ > 0; }
  int Port() const { return port_; }
  /// "http://127.0.0.1:PORT"
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// True while the process has not exited.
  bool Alive();
  /// What the process printed before it reported its address (or exited).
  const std::string& Output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int port_ = -1;
  int status_ = -1;
  std::string output_;
};

/// Runs `args` to the end; its exit code, with stdout and stderr in `output`.
int RunProgram(const std::vector<std::string>& args, std::string& output);
/// Path of the built server binary.
std::string ServerBinary();
/// A new empty folder under the system's temporary folder.
std::string MakeTempDir();
/// A local TCP port nobody listens on at the moment.
int FreePort();

}  // namespace zorvik::server::test

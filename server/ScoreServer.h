#pragma once

#include "RateLimiter.h"
#include "Store.h"

#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace zorvik::server {

/// What the operator sets on the command line.
struct ServerOptions {
  std::string publicUrl;       ///< base of the avatar addresses handed out, e.g. "http://127.0.0.1:8787"
  std::string changeLink;      ///< where "/Others/ChangeLink.php" redirects; "" answers 404
  double postsPerMinute = 30;  ///< per client address
  double postBurst = 10;       ///< posts a client address may make at once
  std::function<long long()> today;  ///< days since 1970-01-01 for the schedule
};

/// The score scripts, the day's offers from the store, the avatars and the web
/// leaderboard on one httplib server.
/// Every request is checked; a bad one gets a 4xx and a one-line text reason.
class ScoreServer {
 public:
  ScoreServer(Store& store, ServerOptions options);
  ~ScoreServer();
  /// Binds `host`:`port` (port 0: any free port); the bound port, or -1.
  int Bind(const std::string& host, int port);
  /// Serves until Stop(); false when the server could not run.
  bool Run();
  void Stop();
  /// Sets the base of the avatar addresses once the port is known.
  void SetPublicUrl(const std::string& url) { options_.publicUrl = url; }

 private:
  void Routes();
  std::string RowsText(const std::vector<ScoreRow>& rows) const;
  Store& store_;
  ServerOptions options_;
  RateLimiter posts_;
  std::unique_ptr<httplib::Server> http_;
};

/// The maximum request body, in bytes.
inline constexpr size_t kMaxBody = 16 * 1024;

}  // namespace zorvik::server

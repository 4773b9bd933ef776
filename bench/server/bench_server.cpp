// Score server throughput: 32 concurrent clients post scores, then ask for lists,
// against the SQLite backend in a temporary folder. Prints requests per second and
// latency percentiles of each phase; the headline, score posts per second (the
// path that writes), comes last.
#include "Schedule.h"
#include "ScoreServer.h"
#include "Store.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace zorvik::server;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kClients = 32;
constexpr double kPhaseSeconds = 3.0;

// Failed requests are counted in the rate and the percentiles as well as in failures, so the other
// figures describe working requests only when failures is 0.
struct Phase {
  double perSecond = 0;
  double p50Ms = 0, p99Ms = 0;
  long failures = 0;
};

// Sorts the caller's list in place and picks the value at q times the size, rounded down. Ten
// values and q = 0.5 give index 5; q = 1 would give 10, one past the end, so the index is capped
// at 9. An empty list gives 0.
double Percentile(std::vector<double>& values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(q * static_cast<double>(values.size())))];
}

// Runs `request(client, thread, n)` from kClients threads for kPhaseSeconds.
template <typename Request>
Phase Run(const std::string& url, Request request) {
  // One list per client lets the threads record without a lock. The outer vector gets its full
  // size before the first thread starts and is not resized while they run.
  std::vector<std::vector<double>> latencies(kClients);
  std::atomic<long> failures{0};
  // The deadline is checked before a request, not during one, so the last requests finish after
  // it. The rate is therefore divided by the time measured after the joins: 30000 requests in 3.02
  // s give about 9934 per second, not 10000.
  const auto end = Clock::now() + std::chrono::duration<double>(kPhaseSeconds);
  const auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int t = 0; t < kClients; ++t) {
    // The client number is captured by value because the loop goes on changing t. The rest is
    // captured by reference, which holds because the threads are joined before this function
    // returns.
    threads.emplace_back([&, t] {
      httplib::Client client(url);
      // Keep-alive reuses the connection between requests, so connection set-up does not dominate
      // the latencies; no-delay stops TCP from holding back small packets.
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      for (long n = 0; Clock::now() < end; ++n) {
        const auto before = Clock::now();
        if (!request(client, t, n)) failures++;
        latencies[static_cast<size_t>(t)].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - before).count());
      }
    });
  }
  // The lists may be merged only after this, when no thread can still be adding to them.
  for (auto& thread : threads) thread.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (const auto& list : latencies) all.insert(all.end(), list.begin(), list.end());
  Phase phase;
  phase.perSecond = static_cast<double>(all.size()) / seconds;
  phase.p50Ms = Percentile(all, 0.5);
  phase.p99Ms = Percentile(all, 0.99);
  phase.failures = failures;
  return phase;
}

}  // namespace

int main() {
  // The process id in the name keeps two runs at the same time out of each other's database.
  const auto dir =
      std::filesystem::temp_directory_path() / ("zorvik-bench-server-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string error;
  auto store = OpenStore((dir / "scores.db").string(), error);
  if (!store) {
    std::fprintf(stderr, "bench_server: %s\n", error.c_str());
    return 1;
  }
  ServerOptions options;
  // Every client comes from 127.0.0.1: lift the per-address limit for the measurement.
  options.postsPerMinute = 1e9;
  options.postBurst = 1e9;
  // A fixed day gives the server the same date whenever the benchmark runs, even across midnight.
  options.today = [] { return 0LL; };
  if (!store->SaveOffers(Schedule::Default().Entries())) {
    std::fprintf(stderr, "bench_server: cannot store the offers\n");
    return 1;
  }
  ScoreServer server(*store, options);
  // Port 0 lets the system choose a free port; the number returned is what the clients' address is
  // built from.
  const int port = server.Bind("127.0.0.1", 0);
  if (port <= 0) {
    std::fprintf(stderr, "bench_server: cannot bind\n");
    return 1;
  }
  const std::string url = "http://127.0.0.1:" + std::to_string(port);
  server.SetPublicUrl(url);
  std::thread serving([&] { server.Run(); });
  // The serving thread may not be accepting yet. A reply of any status ends the wait; only a
  // failed connection or exchange is tried again.
  while (!httplib::Client(url).Get("/Others/ChangeLink.php"))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));

  // Posts: 2000 players a client, so most posts update an existing entry.
  const Phase posts = Run(url, [](httplib::Client& client, int t, long n) {
    // The client number keeps the clients' players apart. For client 3, n = 1 and n = 2001 both
    // give bench-3-1, so the second post meets an existing entry, with score 45922 where the first
    // sent 7922.
    const std::string id = "bench-" + std::to_string(t) + "-" + std::to_string(n % 2000);
    auto reply =
        client.Post("/PostScoreZK.php", httplib::Params{{"table", "useZorvik"},
                                                        {"idUser", id},
                                                        {"name", "Bench player"},
                                                        {"avatar", "Null"},
                                                        {"score", std::to_string((n * 7919 + t) % 100000)},
                                                        {"country", t % 2 ? "DE" : "FR"},
                                                        {"win", "0"},
                                                        {"lose", "0"},
                                                        {"fail", "0"}});
    // Success is judged by the body, not by the status. Without a reply there is no body to read,
    // so the transport error is printed instead.
    if (!reply || reply->body != "Done") {
      std::fprintf(stderr, "post failed: %s\n",
                   reply ? reply->body.c_str() : httplib::to_string(reply.error()).c_str());
      return false;
    }
    return true;
  });
  // Lists: world, country and multiplayer in turn, 30 rows each.
  const Phase lists = Run(url, [](httplib::Client& client, int, long n) {
    static const char* kScripts[] = {"/GetScoreZK.php", "/GetScoreCountryZK.php",
                                     "/GetDataMultiplayerZK.php"};
    auto reply = client.Post(kScripts[n % 3],
                             httplib::Params{{"table", "useZorvik"}, {"limit", "30"}, {"country", "DE"}});
    // A body of null counts as a failure, so this phase has to follow the posts, which supply the
    // rows. Odd-numbered clients posted as DE, which gives the country list entries to find.
    return reply && reply->status == 200 && reply->body != "null";
  });
  // The order matters: stop the server, wait for its thread, close the store, and only then delete
  // the folder that holds the database.
  server.Stop();
  serving.join();
  store.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);

  std::printf("clients=%d\n", kClients);
  std::printf("server_lists_per_second=%.0f\n", lists.perSecond);
  std::printf("server_list_ms_p50=%.3f\n", lists.p50Ms);
  std::printf("server_list_ms_p99=%.3f\n", lists.p99Ms);
  std::printf("server_list_failures=%ld\n", lists.failures);
  std::printf("server_post_ms_p50=%.3f\n", posts.p50Ms);
  std::printf("server_post_ms_p99=%.3f\n", posts.p99Ms);
  std::printf("server_post_failures=%ld\n", posts.failures);
  std::printf("server_posts_per_second=%.0f\n", posts.perSecond);
  return posts.failures + lists.failures == 0 ? 0 : 1;
}

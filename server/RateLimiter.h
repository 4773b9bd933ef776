#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorvik::server {

/// Per-address token bucket: `burst` requests at once, refilled at `perMinute`.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  RateLimiter(double perMinute, double burst) : perMinute_(perMinute), burst_(burst) {}
  /// True when `address` may make one more request at `now`, and counts it.
  bool Allow(const std::string& address, Clock::time_point now);

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point last;
  };
  double perMinute_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace zorvik::server

#include "RateLimiter.h"

#include <algorithm>

namespace zorvik::server {

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  // Full buckets carry no information; dropping them keeps the table bounded by
  // the addresses active within the last refill period.
  if (buckets_.size() > 100000) {
    std::erase_if(buckets_, [&](const auto& item) {
      const double minutes = std::chrono::duration<double>(now - item.second.last).count() / 60.0;
      return item.second.tokens + minutes * perMinute_ >= burst_;
    });
  }
  auto [it, added] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& bucket = it->second;
  if (!added) {
    const double minutes = std::chrono::duration<double>(now - bucket.last).count() / 60.0;
    bucket.tokens = std::min(burst_, bucket.tokens + minutes * perMinute_);
    bucket.last = now;
  }
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

}  // namespace zorvik::server

/*
 * Keeps one process-wide location backend and supplies two kinds: one that is permanently off and
 * one that reports a fixed position after a delay. Location's static calls all reach the backend
 * held in Slot(), which starts as the disabled one and is never left empty. The fixed backend has
 * no timer; it works out its state from the clock each time it is asked.
 */
#include "platform/services/Location.h"

#include <limits>

#include "platform/Engine.h"

namespace zk {

namespace {

class DisabledLocation final : public LocationBackend {
 public:
  bool IsEnabledByUser() const override { return false; }
  void Start() override {}
  void Stop() override {}
  LocationServiceStatus Status() const override { return LocationServiceStatus::Stopped; }
  float LastLatitude() const override { return 0; }
  float LastLongitude() const override { return 0; }
};

class FixedLocation final : public LocationBackend {
 public:
  FixedLocation(GeoPosition position, float startSeconds, std::function<double()> clock)
      : position_(position), startSeconds_(startSeconds), clock_(std::move(clock)) {}

  bool IsEnabledByUser() const override { return true; }
  void Start() override {
    // A repeated Start keeps the first start time, so calling it while initializing does not
    // lengthen the wait.
    if (started_) return;
    started_ = true;
    startedAt_ = clock_();
  }
  void Stop() override {
    // Must come before started_ is cleared, because Running() is false once it is. With a 2 second
    // delay and Start at 10, Stop at 11 leaves no fix, while Stop at 12 keeps one.
    fixed_ = fixed_ || Running();
    started_ = false;
  }
  LocationServiceStatus Status() const override {
    if (!started_) return LocationServiceStatus::Stopped;
    return Running() ? LocationServiceStatus::Running : LocationServiceStatus::Initializing;
  }
  float LastLatitude() const override { return HasFix() ? position_.latitude : 0.f; }
  float LastLongitude() const override { return HasFix() ? position_.longitude : 0.f; }

 private:
  bool Running() const { return started_ && clock_() >= startedAt_ + startSeconds_; }
  // The last fix stays readable after Stop, as on a phone.
  bool HasFix() const { return fixed_ || Running(); }

  GeoPosition position_;
  float startSeconds_;
  std::function<double()> clock_;
  bool started_ = false;
  bool fixed_ = false;
  double startedAt_ = 0;
};

std::unique_ptr<LocationBackend>& Slot() {
  static std::unique_ptr<LocationBackend> backend = MakeDisabledLocation();
  return backend;
}

}  // namespace

std::unique_ptr<LocationBackend> MakeDisabledLocation() { return std::make_unique<DisabledLocation>(); }

std::unique_ptr<LocationBackend> MakeFixedLocation(GeoPosition position, float startSeconds,
                                                   std::function<double()> clock) {
  if (!clock)
    clock = [] {
      Engine* e = Engine::CurrentOrNull();
      // Without a running engine no time passes, so the fix is there at once.
      return e ? e->UnscaledTime() : std::numeric_limits<double>::infinity();
    };
  return std::make_unique<FixedLocation>(position, startSeconds, std::move(clock));
}

void Location::SetBackend(std::unique_ptr<LocationBackend> backend) {
  // Replacing the backend destroys the old one, so references obtained from Backend() earlier must
  // not be used afterwards.
  Slot() = backend ? std::move(backend) : MakeDisabledLocation();
}

LocationBackend& Location::Backend() { return *Slot(); }

}  // namespace zk

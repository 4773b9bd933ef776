#pragma once
// The device's location service as the game sees it. A desktop has none: it is
// off unless the settings give a fixed position, which it then reports after a
// short start-up.

#include <functional>
#include <memory>

#include "platform/services/ServiceSettings.h"

namespace zk {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

class LocationBackend {
 public:
  virtual ~LocationBackend() = default;
  /// Whether the user allows the game to use the location.
  virtual bool IsEnabledByUser() const = 0;
  /// Begins looking for a fix; the status goes to initializing, later running or failed.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual LocationServiceStatus Status() const = 0;
  /// The last fix, in degrees; 0 before the first one.
  virtual float LastLatitude() const = 0;
  virtual float LastLongitude() const = 0;
};

/// A location service that is switched off by the user.
std::unique_ptr<LocationBackend> MakeDisabledLocation();
/// Reports position after startSeconds of clock time from Start. The clock defaults to
/// the current engine's unscaled time.
std::unique_ptr<LocationBackend> MakeFixedLocation(GeoPosition position, float startSeconds,
                                                   std::function<double()> clock = {});

/// A location service whose answers tests set directly.
class FakeLocation : public LocationBackend {
 public:
  bool enabled = true;
  /// The status Start moves to.
  LocationServiceStatus statusAfterStart = LocationServiceStatus::Running;
  LocationServiceStatus status = LocationServiceStatus::Stopped;
  float latitude = 0, longitude = 0;
  int starts = 0, stops = 0;

  bool IsEnabledByUser() const override { return enabled; }
  void Start() override {
    ++starts;
    status = statusAfterStart;
  }
  void Stop() override {
    ++stops;
    status = LocationServiceStatus::Stopped;
  }
  LocationServiceStatus Status() const override { return status; }
  float LastLatitude() const override { return latitude; }
  float LastLongitude() const override { return longitude; }
};

struct Location {
  /// Installs the backend; null installs a disabled one.
  static void SetBackend(std::unique_ptr<LocationBackend> backend);
  static LocationBackend& Backend();

  static bool IsEnabledByUser() { return Backend().IsEnabledByUser(); }
  /// The operations of the installed backend (see LocationBackend).
  static void Start() { Backend().Start(); }
  static void Stop() { Backend().Stop(); }
  static LocationServiceStatus Status() { return Backend().Status(); }
  static float LastLatitude() { return Backend().LastLatitude(); }
  static float LastLongitude() { return Backend().LastLongitude(); }
};

}  // namespace zk

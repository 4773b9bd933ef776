#pragma once
// The player's country code, kept under "CodeCountry": from the system language
// at first, replaced by the country of the device's location when the location
// service is on and the reverse-geocoding service names one.

#include <string>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Task.h"

namespace zk {

class GetCountryPlayer : public Behaviour {
 public:
  ZK_BEHAVIOUR(GetCountryPlayer)

  /// The persistent key of the code; the score requests read the same literal.
  inline static const std::string nameVarCodeCountry = "CodeCountry";
  /// One-second waits left for a location fix.
  int maximumWait = 0;

  /// The code for a system language name ("English" -> "US"); "Null" for Unknown
  /// or a language missing from the table.
  static std::string ToCountryCode(std::string_view systemLanguage);

  /// Waits for a fix (at most 20 one-second waits), asks the geocoding service for
  /// the country there and stores it. The location service is stopped before the
  /// request goes out or when the task gives up.
  Task LocationTask();

 protected:
  /// Stores the system language's code when none is stored, then starts the location
  /// task when the user has the location service on.
  void Start() override;
  /// A task ended early by deactivation still leaves the location service stopped.
  void OnDisable() override;

 private:
  void StopLocation();
  bool locating_ = false;
};

}  // namespace zk

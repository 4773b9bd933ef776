#pragma once
// The player's country code, kept under "CodeCountry": from the system language
// at first, replaced by the country of the device's location when the location
// service is on and the reverse-geocoding service names one.

#include <optional>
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

  /// The reverse-geocoding address for a position on the service at base:
  /// base + "/maps/api/geocode/xml?latlng=LAT,LON&sensor=true".
  static std::string GeocodingAddress(std::string_view base, float latitude, float longitude);
  /// The short name of the first result's first country component of a geocoding
  /// reply; nullopt, with why in problem, when the reply is no well-formed XML, its
  /// status is not "OK", it has no result or no country component, or the short name
  /// is not a two-letter code in capitals.
  static std::optional<std::string> CountryOfReply(std::string_view xml, std::string* problem = nullptr);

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

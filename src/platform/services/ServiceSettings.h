#pragma once
// Where the game's outside services live and how long the network may take.
// Defaults point at a local server; the environment and the command line
// override them.

#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// A latitude and longitude in degrees.
struct GeoPosition {
  float latitude = 0;
  float longitude = 0;
};

struct ServiceSettings {
  /// Scheme and host (and port) of the score server, no trailing slash.
  std::string scoreServer = "http://127.0.0.1:8787";
  /// Scheme and host of the reverse-geocoding service.
  std::string geocodingServer = "https://maps.googleapis.com";
  /// Scheme and host of the game's link service (rating, store page).
  std::string linkServer = "http://127.0.0.1:8787";
  /// Scheme and host of the application store whose details page the menu opens.
  std::string storeServer = "http://127.0.0.1:8787";
  /// The game's application id in that store (letters, digits, "." and "_").
  std::string storeAppId = "com.zorvik.runner";
  /// Full address of the privacy-policy page.
  std::string privacyPolicyUrl = "http://127.0.0.1:8787/privacy.html";
  /// A locale name ("ja_JP.UTF-8", "vi") whose language the device reports as the system
  /// language; empty: the one of LC_ALL, LC_MESSAGES or LANG.
  std::string systemLocale;
  /// A fixed position turns the desktop location service on; absent, it is off.
  std::optional<GeoPosition> location;
  /// How long the location service reports initializing before it runs.
  float locationStartSeconds = 2.f;
  float httpConnectTimeoutSeconds = 10.f;
  float httpTimeoutSeconds = 30.f;

  /// The settings the running game uses.
  static const ServiceSettings& Current();
  static void SetCurrent(ServiceSettings settings);

  /// Defaults overridden by ZORVIK_SCORE_SERVER, ZORVIK_GEOCODING_SERVER, ZORVIK_LINK_SERVER,
  /// ZORVIK_STORE_SERVER, ZORVIK_STORE_APP_ID, ZORVIK_PRIVACY_URL, ZORVIK_LOCATION,
  /// ZORVIK_HTTP_CONNECT_TIMEOUT and ZORVIK_HTTP_TIMEOUT; a bad value is logged and the default kept.
  static ServiceSettings FromEnvironment();
  /// True for the command-line options ApplyOption understands ("--score-server", ...).
  static bool IsOption(std::string_view name);
  /// Applies one "--name value" option; false with a one-line reason in error when the
  /// name is unknown or the value is bad (the settings are then unchanged).
  static bool ApplyOption(ServiceSettings& settings, std::string_view name, std::string_view value,
                          std::string& error);
  /// Help text for the options, one per line.
  static std::string OptionsUsage();
};

/// "LAT,LON" in degrees (latitude within +-90, longitude within +-180); nullopt otherwise.
std::optional<GeoPosition> ParseGeoPosition(std::string_view text);
/// An http or https base address without path, query or trailing slash ("http://host:8080");
/// nullopt for anything else.
std::optional<std::string> NormalizeBaseAddress(std::string_view text);
/// True for a store application id: 1 to 150 letters, digits, "." and "_", starting
/// with a letter.
bool IsStoreAppId(std::string_view id);
/// True for an absolute http or https address (scheme compared without case).
bool IsWebAddress(std::string_view url);

}  // namespace zk

#pragma once
// Command-line options of the zorvik binary.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"
#include "platform/services/ServiceSettings.h"

namespace zk {

/// Bounds of the numeric options, as --help states them. A week of game time is beyond
/// any soak run and keeps the frame count far inside range; seeds stay below 10^15 so
/// the JSON report writes them exactly.
inline constexpr double kMaxSeconds = 604800;
inline constexpr double kMinFps = 1, kMaxFps = 1000;
inline constexpr int kMinSide = 16, kMaxSide = 8192;
inline constexpr uint64_t kMaxSeed = 999'999'999'999'999;

struct AppOptions {
  bool headless = false;
  bool help = false;
  uint64_t seed = 1;
  double seconds = 10.0;
  bool secondsGiven = false;
  double fps = 60.0;
  std::string inputFile;
  std::string reportFile;
  std::string dataDir;  // empty: the default user data directory
  /// Window (or screenshot) size in pixels; headless runs use it as the screen size.
  int width = 540, height = 960;
  /// Share of the window's width and height the 3D scene is drawn at, in (0, 1]
  /// (the interface stays at full size); 0 picks it from the graphics driver.
  float renderScale = 0;
  /// Writes the frame at `after` seconds as a PNG and exits (with or without a window).
  std::string screenshotFile;
  double after = 0;
  bool afterGiven = false;
  /// The autopilot plays from the start; attract: it plays by itself after 30 s on the
  /// main screen without input (on in a window, off headless unless asked).
  bool autopilot = false;
  bool attract = false;
  bool attractGiven = false;
  /// The autopilot's reaction time in seconds.
  double reactionSeconds = 0.15;
  ServiceSettings services = ServiceSettings::FromEnvironment();
  /// The device's date and time at the start of a headless or screenshot run (--date).
  std::optional<DateTime> clockStart;
};

/// Parses argv; on a bad option returns nullopt and sets error to a one-line reason.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
/// value in single quotes for an error line: control characters shown as '?', long
/// values cut short, so a bad argument cannot break the one-line message.
std::string QuoteValue(std::string_view value);
/// The text printed by --help.
std::string AppUsage();
/// $XDG_DATA_HOME/zorvik, else $HOME/.local/share/zorvik, else ./zorvik-data.
std::string DefaultDataDir();

}  // namespace zk

/*
 * Turns the command line into one checked AppOptions value, or into a one-line reason for refusing
 * it. ParseAppOptions walks the arguments once, passes each value through a small strict parser
 * that accepts the whole text or nothing, and hands names it does not know itself to
 * ServiceSettings. Rules that involve two options run after the walk, so the order of options on
 * the command line does not matter to them. No state outlives a call; the environment supplies
 * only defaults, such as the data folder.
 */
#include "app/AppOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/services/DesktopDevice.h"

namespace zk {

namespace {
// from_chars, not strtod: no locale, no leading blanks, no hexadecimal forms.
bool ParseDouble(const std::string& s, double& out) {
  // from_chars takes a leading '-' but not a '+', so one '+' is skipped by hand. Comparing p with
  // the end refuses trailing text such as "5s", and isfinite is needed because from_chars also
  // reads "inf" and "nan".
  const char* begin = s.data();
  if (!s.empty() && s[0] == '+') ++begin;
  auto [p, ec] = std::from_chars(begin, s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}
// Digits only: from_chars takes no sign for an unsigned type, so "-1" fails instead of wrapping to
// a huge number, and a value beyond 64 bits fails with an error code. out may already be changed
// when trailing text such as "12x" makes this return false.
bool ParseU64(const std::string& s, uint64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
// Both bounds are allowed values. The number is parsed into a local first, so out keeps its
// default when the text is refused, and the comparisons cannot meet a NaN because ParseDouble has
// turned it away.
bool InRange(const std::string& s, double& out, double lo, double hi) {
  double v = 0;
  if (!ParseDouble(s, v) || v < lo || v > hi) return false;
  out = v;
  return true;
}
// "540x960": two whole numbers within the size bounds.
bool ParseSize(const std::string& s, int& w, int& h) {
  // Splits at the first 'x', so "540x960x2" leaves "960x2" as the height, which ParseU64 refuses;
  // "540x" fails on its empty half.
  const size_t x = s.find('x');
  if (x == std::string::npos) return false;
  uint64_t a = 0, b = 0;
  if (!ParseU64(s.substr(0, x), a) || !ParseU64(s.substr(x + 1), b)) return false;
  // The bounds are checked while the sides are still 64-bit; narrowing to int first could turn an
  // enormous number into one that looks valid. w and h are then set together or not at all.
  if (a < kMinSide || b < kMinSide || a > kMaxSide || b > kMaxSide) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}
// "ja", "pt_BR", "zh_TW.UTF-8", "sr_RS@latin": a language of two or three letters,
// then letters, digits and the separators of locale names only.
bool IsLocaleName(const std::string& s) {
  if (s.size() < 2 || s.size() > 40) return false;
  size_t letters = 0;
  while (letters < s.size() && std::isalpha(static_cast<unsigned char>(s[letters]))) ++letters;
  // The count covers the whole leading run of letters: "ja_JP" gives 2 and passes, while "C" gives
  // 1 and "english" gives 7, and both fail.
  if (letters < 2 || letters > 3) return false;
  // The language must end the name or be followed by a separator, so "ja5" is refused although
  // each of its characters is allowed further on.
  if (letters < s.size() && s[letters] != '_' && s[letters] != '-' && s[letters] != '.' && s[letters] != '@')
    return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' && c != '@')
      return false;
  return true;
}
}  // namespace

std::string QuoteValue(std::string_view value) {
  constexpr size_t kLongest = 40;
  std::string out = "'";
  for (size_t i = 0; i < value.size() && i < kLongest; ++i) {
    // Compared as unsigned: where char is signed, the bytes of UTF-8 text are negative and would
    // all count as control characters.
    const auto c = static_cast<unsigned char>(value[i]);
    out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
  }
  if (value.size() > kLongest) out += "...";
  return out + "'";
}

// The limits and defaults in this text are typed by hand, so a change to a constant or default in
// AppOptions.h, or to a message in ParseAppOptions, has to be made here too.
std::string AppUsage() {
  return std::string(
             "usage: zorvik [options]\n"
             "  --headless         run without a window: fixed frame time, scripted input, JSON report\n"
             "                     (without it: a window at the display's frame rate; mouse and touch\n"
             "                     are the touch surface, arrows/WASD swipe, space double-taps, Escape\n"
             "                     is the back key)\n"
             "  --size WxH         window or screenshot size in pixels, 16 to 8192 each (default 540x960)\n"
             "  --render-scale S   draw the 3D scene at S (0 to 1) of the frame's width and height and\n"
             "                     stretch it over the frame; the interface stays sharp (default: 1\n"
             "                     on a graphics card; on a software rasteriser 0.5, less above\n"
             "                     810x1440, so the scene has at most 405x720 pixels)\n"
             "  --screenshot FILE  draw the frame at --after seconds (fixed frame time, as headless)\n"
             "                     with the real renderer offscreen, write it as a PNG and exit\n"
             "  --after S          game time of the screenshot, 0 to 604800 (default 0: the first frame)\n"
             "  --seed N           seed of the world's random generator, 0 to 999999999999999 (default 1)\n"
             "  --seconds S        run for S seconds of game time, 0 to 604800 (a week), then exit (default\n"
             "                     10 when headless; in a window: seconds of real time, default until\n"
             "                     it is closed)\n"
             "  --fps F            frames per second of the fixed frame time, 1 to 1000 (default 60)\n"
             "  --input FILE       scripted input, one event per line: SECONDS ACTION ...\n"
             "                     tap X Y | press X Y | drag X Y | release | swipe left|right|up|down |\n"
             "                     doubletap | key escape|left|right|up|down|space | click NAME\n"
             "                     (X Y in the 480 x 800 reference space, y up; '#' starts a comment);\n"
             "                     a regular file of at most 64 MiB and 1000000 events\n"
             "  --report FILE      write the JSON report there (default: standard output)\n"
             "  --data-dir DIR     where saved progress lives (default $XDG_DATA_HOME/zorvik)\n"
             "  --lang LOCALE      the system language the game sees, as a locale name (ja_JP.UTF-8,\n"
             "                     vi, pt_BR); default: from LC_ALL, LC_MESSAGES or LANG. It picks the\n"
             "                     language only at the first start; later starts keep the saved choice\n"
             "  --date D           the device's date and time at the start of a headless or screenshot\n"
             "                     run, YYYY-MM-DDThh:mm:ss (default 2026-06-01T12:00:00); the clock then\n"
             "                     follows the game's time\n"
             "  --autopilot        the game plays itself (headless or in a window, where a touch or a key\n"
             "                     hands it to the player); the report gains its runs and deaths\n"
             "  --attract          after 30 s on the main screen without input the game plays a run by\n"
             "                     itself until touched, on progress that is not kept (on in a window;\n"
             "                     headless only with this option); --no-attract turns it off\n"
             "  --reaction-time S  the autopilot's reaction time, 0 to 2 seconds (default 0.15)\n"
             "  --help             show this text\n") +
         ServiceSettings::OptionsUsage();
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the folder would become "/zorvik"
  // at the root of the file system.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zorvik";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/zorvik";
  return "zorvik-data";
}

// args must not include the program's name: the walk starts at index 0 and would report it as an
// unknown option. For the options handled here, a repeated one overwrites the earlier value.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moves the loop's own index past the value. a was bound before the step and still names the
      // option, which the error messages rely on. The value is taken as it stands, so in "--seed
      // -1" the "-1" reaches the number check.
      out = args[++i];
      return true;
    };
    // A file or folder option: an empty name would quietly mean the default.
    auto name = [&](std::string& out, const char* what) {
      if (!value(out)) return false;
      if (out.empty()) {
        error = a + " needs " + what + ", not an empty name";
        return false;
      }
      return true;
    };
    // Returns nullopt so that a branch can set error and leave the parser in a single return
    // statement.
    auto bad = [&](const std::string& v, const char* needs) {
      error = a + " needs " + needs + ", not " + QuoteValue(v);
      return std::nullopt;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // Parsing straight into o is harmless here, since a refusal discards the whole of o.
      if (!ParseU64(v, o.seed) || o.seed > kMaxSeed)
        return bad(v, "a whole number from 0 to 999999999999999");
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!InRange(v, o.seconds, 0, kMaxSeconds)) return bad(v, "a number of seconds from 0 to 604800");
      o.secondsGiven = true;
    } else if (a == "--fps") {
      if (!value(v)) return std::nullopt;
      if (!InRange(v, o.fps, kMinFps, kMaxFps)) return bad(v, "a number from 1 to 1000");
    } else if (a == "--input") {
      if (!name(o.inputFile, "a file")) return std::nullopt;
    } else if (a == "--report") {
      if (!name(o.reportFile, "a file")) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!name(o.dataDir, "a folder")) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(v)) return std::nullopt;
      if (!IsLocaleName(v)) return bad(v, "a locale name such as ja_JP.UTF-8 or vi");
      o.services.systemLocale = v;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.width, o.height)) return bad(v, "WIDTHxHEIGHT in pixels, 16 to 8192 each");
    } else if (a == "--render-scale") {
      double scale = 0;
      if (!value(v)) return std::nullopt;
      // InRange does not fit because its lower bound is inclusive: 0 in renderScale means that the
      // graphics driver decides, so a typed 0 is refused.
      if (!ParseDouble(v, scale) || scale <= 0 || scale > 1) return bad(v, "a number above 0 and at most 1");
      o.renderScale = static_cast<float>(scale);
    } else if (a == "--date") {
      DateTime start;
      if (!value(v)) return std::nullopt;
      if (!ParseClockStart(v, start)) return bad(v, "a date and time YYYY-MM-DDThh:mm:ss");
      o.clockStart = start;
    } else if (a == "--screenshot") {
      if (!name(o.screenshotFile, "a file")) return std::nullopt;
    } else if (a == "--after") {
      if (!value(v)) return std::nullopt;
      if (!InRange(v, o.after, 0, kMaxSeconds)) return bad(v, "a number of seconds from 0 to 604800");
      o.afterGiven = true;
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--attract" || a == "--no-attract") {
      // Of the two forms the last one given wins. attractGiven tells InstallAutopilot to use this
      // choice instead of its default, which is on unless the run is headless.
      o.attract = a == "--attract";
      o.attractGiven = true;
    } else if (a == "--reaction-time") {
      if (!value(v)) return std::nullopt;
      if (!InRange(v, o.reactionSeconds, 0, 2)) return bad(v, "a number of seconds from 0 to 2");
    } else if (ServiceSettings::IsOption(a)) {
      // Every service option takes a value. ApplyOption receives error itself, so bad() is not
      // used for these.
      if (!value(v)) return std::nullopt;
      if (!ServiceSettings::ApplyOption(o.services, a, v, error)) return std::nullopt;
    } else {
      error = "unknown option " + QuoteValue(a) + " (see --help)";
      return std::nullopt;
    }
  }
  // Checked after the loop so that "--after 3 --screenshot a.png" is as good as the reverse order.
  if (o.afterGiven && o.screenshotFile.empty()) {
    error = "--after is the time of a --screenshot; give one";
    return std::nullopt;
  }
  // A screenshot run takes its length from after alone: 2 seconds at 60 frames per second is 120
  // frames. The flag is needed because seconds holds 10 even when nobody typed it.
  if (o.secondsGiven && !o.screenshotFile.empty()) {
    error = "--seconds does not go with --screenshot: the run ends at --after";
    return std::nullopt;
  }
  return o;
}

}  // namespace zk

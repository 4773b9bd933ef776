/*
 * Builds the service settings from environment variables and command-line options, and checks
 * every value before storing it. One table, kOptions, ties each option to its variable, field and
 * help text, and both routes pass through Apply, so they accept the same values. They differ on
 * bad input: FromEnvironment logs a warning and keeps the default, while ApplyOption hands the
 * error back to its caller. Neither touches the process-wide settings, which change only through
 * SetCurrent.
 */
#include "platform/services/ServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/Log.h"

namespace zk {

namespace {

// Constructed on first use, so it is ready even for code that runs during static initialization.
// Current() returns a reference to this object, so a holder of that reference sees what a later
// SetCurrent stores.
ServiceSettings& CurrentSlot() {
  static ServiceSettings settings;
  return settings;
}

// Only s is folded to lower case, so prefix must already be lower case or it can never match.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Accepts a value only when the whole trimmed text is one finite number: "3s" fails because
// characters are left over.
std::optional<float> ParseFloat(std::string_view s) {
  s = Trim(s);
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan"; the finite check keeps them out, which matters because
  // NaN would pass the range comparisons made by the callers.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<float> ParseSeconds(std::string_view s) {
  auto v = ParseFloat(s);
  if (!v || *v <= 0 || *v > 3600) return std::nullopt;
  return v;
}

enum class Field { Score, Geocoding, Link, Store, StoreApp, Privacy, Location, ConnectTimeout, Timeout };

struct OptionInfo {
  std::string_view option;
  std::string_view argument;
  std::string_view env;
  Field field;
  std::string_view help;
};

// The order here is also the order of the help text. A new setting needs a row here, a Field value
// and a case in Apply.
constexpr OptionInfo kOptions[] = {
    {"--score-server", "URL", "ZORVIK_SCORE_SERVER", Field::Score, "score server base address"},
    {"--geocoding-server", "URL", "ZORVIK_GEOCODING_SERVER", Field::Geocoding,
     "reverse-geocoding base address"},
    {"--link-server", "URL", "ZORVIK_LINK_SERVER", Field::Link, "link service base address"},
    {"--store-server", "URL", "ZORVIK_STORE_SERVER", Field::Store, "application store base address"},
    {"--store-app-id", "ID", "ZORVIK_STORE_APP_ID", Field::StoreApp,
     "the game's id in the application store"},
    {"--privacy-url", "URL", "ZORVIK_PRIVACY_URL", Field::Privacy, "privacy-policy page"},
    {"--location", "LAT,LON", "ZORVIK_LOCATION", Field::Location,
     "fixed position; without it location is off"},
    {"--http-connect-timeout", "S", "ZORVIK_HTTP_CONNECT_TIMEOUT", Field::ConnectTimeout,
     "seconds to wait for a connection, above 0 and at most 3600"},
    {"--http-timeout", "S", "ZORVIK_HTTP_TIMEOUT", Field::Timeout,
     "seconds a whole request may take, above 0 and at most 3600"},
};

// The match is exact and case-sensitive, so "--http-timeout=5" is not found. The result points
// into the static table and stays valid.
const OptionInfo* FindOption(std::string_view name) {
  for (const OptionInfo& o : kOptions)
    if (o.option == name) return &o;
  return nullptr;
}

// Writes to s only after the value has passed its check, and sets error only on a failed check.
// There is no default case, so a Field without its own case ends at the final return, which
// reports failure with error unchanged.
bool Apply(ServiceSettings& s, Field field, std::string_view value, std::string& error) {
  switch (field) {
    case Field::StoreApp:
      if (!IsStoreAppId(value)) {
        error = "expected letters, digits, '.' and '_', starting with a letter";
        return false;
      }
      s.storeAppId = std::string(value);
      return true;
    case Field::Score:
    case Field::Geocoding:
    case Field::Link:
    case Field::Store: {
      // The four servers share one check and differ only in where the result goes. linkServer is
      // the fallback of the selection below, so another server added to this group needs its own
      // branch or it would overwrite linkServer.
      auto base = NormalizeBaseAddress(value);
      if (!base) {
        error = "expected an http or https base address such as http://127.0.0.1:8080";
        return false;
      }
      (field == Field::Score       ? s.scoreServer
       : field == Field::Geocoding ? s.geocodingServer
       : field == Field::Store     ? s.storeServer
                                   : s.linkServer) = *base;
      return true;
    }
    case Field::Privacy: {
      std::string_view url = Trim(value);
      if (!IsWebAddress(url)) {
        error = "expected an http or https address";
        return false;
      }
      s.privacyPolicyUrl = std::string(url);
      return true;
    }
    case Field::Location: {
      auto pos = ParseGeoPosition(value);
      if (!pos) {
        error = "expected LAT,LON in degrees, for example 21.03,105.85";
        return false;
      }
      s.location = pos;
      return true;
    }
    case Field::ConnectTimeout:
    case Field::Timeout: {
      auto seconds = ParseSeconds(value);
      if (!seconds) {
        error = "expected a number of seconds above 0 and at most 3600";
        return false;
      }
      (field == Field::ConnectTimeout ? s.httpConnectTimeoutSeconds : s.httpTimeoutSeconds) = *seconds;
      return true;
    }
  }
  return false;
}

}  // namespace

const ServiceSettings& ServiceSettings::Current() { return CurrentSlot(); }
void ServiceSettings::SetCurrent(ServiceSettings settings) { CurrentSlot() = std::move(settings); }

ServiceSettings ServiceSettings::FromEnvironment() {
  ServiceSettings s;
  for (const OptionInfo& o : kOptions) {
    // getenv needs a terminated string, which a string_view does not promise, hence the temporary
    // copy.
    const char* value = std::getenv(std::string(o.env).c_str());
    // A variable set to nothing counts as unset, so it neither clears a default nor causes a
    // warning.
    if (!value || !*value) continue;
    std::string error;
    if (!Apply(s, o.field, value, error)) Log::Warn(o.env, "=\"", value, "\" ignored: ", error);
  }
  return s;
}

bool ServiceSettings::IsOption(std::string_view name) { return FindOption(name) != nullptr; }

bool ServiceSettings::ApplyOption(ServiceSettings& settings, std::string_view name, std::string_view value,
                                  std::string& error) {
  const OptionInfo* o = FindOption(name);
  if (!o) {
    error = Log::Concat("unknown option ", name);
    return false;
  }
  // Working on a copy means the caller's settings change completely or not at all.
  ServiceSettings copy = settings;
  if (!Apply(copy, o->field, value, error)) {
    // Puts the option's name in front of the reason, as in "--location: expected LAT,LON in
    // degrees, ...".
    error = Log::Concat(name, ": ", error);
    return false;
  }
  settings = std::move(copy);
  return true;
}

std::string ServiceSettings::OptionsUsage() {
  constexpr size_t kColumn = 29;
  std::string out;
  for (const OptionInfo& o : kOptions) {
    std::string line = "  ";
    line += o.option;
    line += ' ';
    line += o.argument;
    // Pads to the help column but always leaves at least one space. "  --http-connect-timeout S"
    // is 26 characters and grows to 29; a line of 29 or more would get a single space instead of
    // being cut.
    line.resize(std::max(kColumn, line.size() + 1), ' ');
    line += o.help;
    line += " (env ";
    line += o.env;
    line += ")\n";
    out += line;
  }
  return out;
}

std::optional<GeoPosition> ParseGeoPosition(std::string_view text) {
  size_t comma = text.find(',');
  // Exactly one comma is allowed, so numbers written with decimal commas, such as "21,03,105,85",
  // are refused instead of misread.
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
    return std::nullopt;
  auto lat = ParseFloat(text.substr(0, comma));
  auto lon = ParseFloat(text.substr(comma + 1));
  // The limits themselves are valid: 90 and -180 pass, 90.5 as a latitude does not. Spaces around
  // either number are fine because ParseFloat trims them.
  if (!lat || !lon || std::fabs(*lat) > 90.f || std::fabs(*lon) > 180.f) return std::nullopt;
  return GeoPosition{*lat, *lon};
}

bool IsStoreAppId(std::string_view id) {
  // The empty check must come first, since id[0] is read in the same condition. The text is not
  // trimmed, so surrounding spaces make an id invalid.
  if (id.empty() || id.size() > 150 || !std::isalpha(static_cast<unsigned char>(id[0]))) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
  return true;
}

bool IsWebAddress(std::string_view url) {
  // rest is the length of the scheme prefix, 7 or 8, and 0 means neither scheme matched.
  size_t rest = StartsWithNoCase(url, "http://") ? 7 : StartsWithNoCase(url, "https://") ? 8 : 0;
  if (rest == 0 || url.size() == rest || url[rest] == '/') return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

std::optional<std::string> NormalizeBaseAddress(std::string_view text) {
  text = Trim(text);
  if (!IsWebAddress(text)) return std::nullopt;
  const size_t schemeEnd = text.find("://") + 3;
  std::string out;
  for (size_t i = 0; i < schemeEnd; ++i)
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  std::string_view rest = text.substr(schemeEnd);
  const size_t slash = rest.find('/');
  // Without a slash, slash is npos and substr takes everything, so a query placed directly after
  // the host lands in host and is refused by the character check below.
  std::string_view host = rest.substr(0, slash);
  std::string_view path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  if (host.empty()) return std::nullopt;
  // Credentials in a base address would end up in logs; queries and fragments cannot be a base.
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':' && c != '[' &&
        c != ']')
      return std::nullopt;
  if (path.find_first_of("?#") != std::string_view::npos) return std::nullopt;
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  out += host;
  out += path;
  return out;
}

}  // namespace zk

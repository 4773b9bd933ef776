// Service addresses, position and time-outs as they come from the environment or
// the command line. Input: the first line is the option name, the rest its value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/services/ServiceSettings.h"

namespace {

// Compares two settings field by field. The position is compared only by whether one is set, the
// other fields by value.
bool Same(const zk::ServiceSettings& a, const zk::ServiceSettings& b) {
  return a.scoreServer == b.scoreServer && a.geocodingServer == b.geocodingServer &&
         a.linkServer == b.linkServer && a.privacyPolicyUrl == b.privacyPolicyUrl &&
         a.location.has_value() == b.location.has_value() &&
         a.httpConnectTimeoutSeconds == b.httpConnectTimeoutSeconds &&
         a.httpTimeoutSeconds == b.httpTimeoutSeconds;
}

void CheckBase(const std::string& base) {
  FUZZ_CHECK(zk::IsWebAddress(base), "a base address is a web address");
  // Relies on the check above: without "://" find would return npos, and adding 3 would wrap round
  // to 2.
  const size_t hostStart = base.find("://") + 3;
  const std::string host = base.substr(hostStart, base.find('/', hostStart) - hostStart);
  FUZZ_CHECK(!host.empty() && host.find('@') == std::string::npos, "a host and no credentials");
  FUZZ_CHECK(base.find_first_of("?# ") == std::string::npos, "no query or fragment in a base");
  FUZZ_CHECK(base.back() != '/', "no trailing slash");
  auto again = zk::NormalizeBaseAddress(base);
  FUZZ_CHECK(again && *again == base, "a normalised base address stays as it is");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const size_t newline = text.find('\n');
  const std::string_view name = text.substr(0, newline);
  // Without a newline, npos + 1 would wrap to 0 and hand the whole input over as the value, so
  // that case gets an empty one.
  const std::string_view value =
      newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);

  zk::ServiceSettings settings;
  const zk::ServiceSettings before = settings;
  std::string error;
  if (!zk::ServiceSettings::ApplyOption(settings, name, value, error)) {
    FUZZ_CHECK(!error.empty(), "a refused option says why");
    FUZZ_CHECK(Same(settings, before), "a refused option changes nothing");
  } else {
    // All the addresses are checked, not just the one the option set, so the defaults must pass
    // the same rules.
    CheckBase(settings.scoreServer);
    CheckBase(settings.geocodingServer);
    CheckBase(settings.linkServer);
    FUZZ_CHECK(zk::IsWebAddress(settings.privacyPolicyUrl), "the privacy page is a web address");
    FUZZ_CHECK(settings.httpConnectTimeoutSeconds > 0 && settings.httpConnectTimeoutSeconds <= 3600 &&
                   settings.httpTimeoutSeconds > 0 && settings.httpTimeoutSeconds <= 3600,
               "time-outs stay within an hour");
  }
  // The value also goes straight to the two parsers whatever the name was, so they are reached
  // even when the option is refused. A NaN coordinate fails these comparisons too.
  if (auto position = zk::ParseGeoPosition(value)) {
    FUZZ_CHECK(std::fabs(position->latitude) <= 90 && std::fabs(position->longitude) <= 180,
               "a position is on the globe");
  }
  if (auto base = zk::NormalizeBaseAddress(value)) CheckBase(*base);
  return 0;
}

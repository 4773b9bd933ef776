#pragma once
// The reverse-geocoding service as country detection uses it: the request
// address for a position, and the country read from its XML reply.

#include <optional>
#include <string>
#include <string_view>

namespace zk {

struct GeocodingReply {
  /// The address for a position on the service at base:
  /// base + "/maps/api/geocode/xml?latlng=LAT,LON&sensor=true", the numbers as FloatText.
  static std::string Address(std::string_view base, float latitude, float longitude);
  /// The short name of the first result's first country component; nullopt, with a
  /// one-line reason in problem, when the reply is no well-formed XML (or beyond the XML
  /// limits), its status is not "OK", it has no result or no country component, or the
  /// short name is not a two-letter code in capitals.
  static std::optional<std::string> Country(std::string_view xml, std::string* problem = nullptr);
};

}  // namespace zk

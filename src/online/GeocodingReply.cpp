/*
 * Builds a reverse-geocoding request and reads the country from the reply. Country narrows down
 * step by step: well-formed XML, status OK, the first result, then its first component of type
 * country. The first step that fails passes one reason to Fail and yields nullopt; a status quoted
 * in that reason goes through Printable.
 */
#include "online/GeocodingReply.h"

#include "online/FloatText.h"
#include "platform/services/Xml.h"

namespace zk {

namespace {

// The reply's short name goes into the store and every score post: only a code of the
// shape the country lists use is taken.
bool IsCountryCode(std::string_view s) {
  return s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z';
}

// What a reply says goes into one log line: printable ASCII only, and not much of it.
std::string Printable(std::string_view s) {
  std::string out;
  // A byte outside ASCII becomes a question mark whether char is signed or not: if signed, it is
  // negative and fails the first test. A two-byte letter gives two marks.
  for (char c : s.substr(0, 40)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out;
}

// A null problem means the caller does not want the reason.
void Fail(std::string* problem, std::string why) {
  if (problem) *problem = std::move(why);
}
}  // namespace

std::string GeocodingReply::Address(std::string_view base, float latitude, float longitude) {
  return std::string(base) + "/maps/api/geocode/xml?latlng=" + FloatText(latitude) + "," +
         FloatText(longitude) + "&sensor=true";
}

std::optional<std::string> GeocodingReply::Country(std::string_view xml, std::string* problem) {
  XmlDocument doc;
  std::string error;
  if (!doc.Load(xml, &error)) {
    Fail(problem, "the reply is not well-formed XML (" + error + ")");
    return std::nullopt;
  }
  XmlNode status = doc.FindFirst("status");
  if (!status) {
    Fail(problem, "the reply has no status");
    return std::nullopt;
  }
  if (const std::string value = status.FirstChild().Value(); value != "OK") {
    Fail(problem, "the service answered \"" + Printable(value) + "\"");
    return std::nullopt;
  }
  XmlNode result = doc.FindFirst("result");
  if (!result) {
    Fail(problem, "the reply has no result");
    return std::nullopt;
  }
  for (XmlNode component = result.FirstChild(); component; component = component.NextSibling()) {
    if (component.Name() != "address_component") continue;
    std::string shortName;
    bool isCountry = false;
    // Reads every child before deciding, as short_name may stand before or after type and a
    // component may have several types.
    for (XmlNode child = component.FirstChild(); child; child = child.NextSibling()) {
      const std::string name = child.Name();
      if (name == "short_name")
        shortName = child.FirstChild().Value();
      else if (name == "type" && child.FirstChild().Value() == "country")
        isCountry = true;
    }
    if (!isCountry) continue;
    // A malformed code ends the search; later components are not tried.
    if (!IsCountryCode(shortName)) {
      Fail(problem, "the country component's short name is not a two-letter code");
      return std::nullopt;
    }
    return shortName;
  }
  Fail(problem, "the first result has no country component");
  return std::nullopt;
}

}  // namespace zk

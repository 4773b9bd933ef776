#include "online/GetCountryPlayer.h"

#include <array>
#include <utility>

#include "core/SaveLoadData.h"
#include "online/FloatText.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Location.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Xml.h"

namespace zk {

namespace {
// The codes go to the score server exactly as listed, including the ones that are
// not the ISO code of the language's main country.
constexpr std::array<std::pair<std::string_view, std::string_view>, 43> kCodes{{
    {"Afrikaans", "ZA"},
    {"Arabic", "SA"},
    {"Basque", "US"},
    {"Belarusian", "BY"},
    {"Bulgarian", "BJ"},
    {"Catalan", "ES"},
    {"Chinese", "CN"},
    {"Czech", "HK"},
    {"Danish", "DK"},
    {"Dutch", "BE"},
    {"English", "US"},
    {"Estonian", "EE"},
    {"Faroese", "FU"},
    {"Finnish", "FI"},
    {"French", "FR"},
    {"German", "DE"},
    {"Greek", "JR"},
    {"Hebrew", "IL"},
    {"Hungarian", "HU"},
    {"Icelandic", "IS"},
    {"Indonesian", "ID"},
    {"Italian", "IT"},
    {"Japanese", "JP"},
    {"Korean", "KR"},
    {"Latvian", "LV"},
    {"Lithuanian", "LT"},
    {"Norwegian", "NO"},
    {"Polish", "PL"},
    {"Portuguese", "PT"},
    {"Romanian", "RO"},
    {"Russian", "RU"},
    {"Serbo-Croatian", "SP"},
    {"Slovak", "SK"},
    {"Slovenian", "SI"},
    {"Spanish", "ES"},
    {"Swedish", "SE"},
    {"Thai", "TH"},
    {"Turkish", "TR"},
    {"Ukrainian", "UA"},
    {"Vietnamese", "VN"},
    {"Chinese (Simplified)", "CN"},
    {"Chinese (Traditional)", "CN"},
    {"Unknown", "Null"},
}};

// The reply's short name goes into the store and every score post: only a code of the
// shape the country lists use is taken.
bool IsCountryCode(std::string_view s) {
  return s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z';
}

// What a reply says goes into one log line: printable ASCII only, and not much of it.
std::string Printable(std::string_view s) {
  std::string out;
  for (char c : s.substr(0, 40)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out;
}

void Fail(std::string* problem, std::string why) {
  if (problem) *problem = std::move(why);
}
}  // namespace

std::string GetCountryPlayer::ToCountryCode(std::string_view systemLanguage) {
  for (const auto& [name, code] : kCodes)
    if (name == systemLanguage) return std::string(code);
  return "Null";
}

std::string GetCountryPlayer::GeocodingAddress(std::string_view base, float latitude, float longitude) {
  return std::string(base) + "/maps/api/geocode/xml?latlng=" + FloatText(latitude) + "," +
         FloatText(longitude) + "&sensor=true";
}

std::optional<std::string> GetCountryPlayer::CountryOfReply(std::string_view xml, std::string* problem) {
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
    for (XmlNode child = component.FirstChild(); child; child = child.NextSibling()) {
      const std::string name = child.Name();
      if (name == "short_name")
        shortName = child.FirstChild().Value();
      else if (name == "type" && child.FirstChild().Value() == "country")
        isCountry = true;
    }
    if (!isCountry) continue;
    if (!IsCountryCode(shortName)) {
      Fail(problem, "the country component's short name is not a two-letter code");
      return std::nullopt;
    }
    return shortName;
  }
  Fail(problem, "the first result has no country component");
  return std::nullopt;
}

void GetCountryPlayer::Start() {
  const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
  if (stored.empty() || stored == "Null")
    SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(Device::SystemLanguage()), true);
  if (Location::IsEnabledByUser()) StartTask(LocationTask());
}

void GetCountryPlayer::OnDisable() {
  if (locating_) StopLocation();
}

void GetCountryPlayer::StopLocation() {
  Location::Stop();
  locating_ = false;
}

Task GetCountryPlayer::LocationTask() {
  Location::Start();
  locating_ = true;
  maximumWait = 20;
  while (Location::Status() == LocationServiceStatus::Initializing && maximumWait > 0) {
    co_await WaitForSeconds{1.0f};
    --maximumWait;
  }
  const LocationServiceStatus status = Location::Status();
  if (status == LocationServiceStatus::Initializing || status == LocationServiceStatus::Failed) {
    StopLocation();
    Log::Warn("country: no location fix (",
              status == LocationServiceStatus::Failed ? "the location service failed" : "none within 20 s",
              "); the stored code stays");
    co_return;
  }
  const float latitude = Location::LastLatitude();
  const float longitude = Location::LastLongitude();
  StopLocation();
  const std::string url = GeocodingAddress(ServiceSettings::Current().geocodingServer, latitude, longitude);
  Log::Info("country: ", url);
  HttpRequestRef request = Http::Get(url);
  co_await request->Wait();
  if (request->HasError()) {
    Log::Warn("country: the geocoding request failed (", request->Error(), "); the stored code stays");
    co_return;
  }
  std::string problem;
  std::optional<std::string> code = CountryOfReply(request->Text(), &problem);
  if (!code) {
    Log::Warn("country: ", problem, "; the stored code stays");
    co_return;
  }
  SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
  Log::Info("country: stored ", *code);
}

}  // namespace zk

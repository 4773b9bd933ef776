/*
 * Keeps one stored country code, filled in two stages. Start first sees to it that a code from the
 * system language is there; LocationTask may then replace it after a location fix and a geocoding
 * request. A failure on that way leaves the stored code as it was. The flag locating_ tells
 * OnDisable whether the location service still has to be stopped.
 */
#include "online/GetCountryPlayer.h"

#include <array>
#include <utility>

#include "core/SaveLoadData.h"
#include "online/GeocodingReply.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Location.h"
#include "platform/services/ServiceSettings.h"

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

}  // namespace

std::string GetCountryPlayer::ToCountryCode(std::string_view systemLanguage) {
  // The comparison is exact and case-sensitive. A miss gives the same "Null" as the Unknown row,
  // so callers cannot tell the two apart.
  for (const auto& [name, code] : kCodes)
    if (name == systemLanguage) return std::string(code);
  return "Null";
}

void GetCountryPlayer::Start() {
  // "Null" is stored like a code but counts as none here, so the language is looked up again at
  // the next Start. A real code, such as one from an earlier location, is kept.
  const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
  if (stored.empty() || stored == "Null")
    SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(Device::SystemLanguage()), true);
  if (Location::IsEnabledByUser()) StartTask(LocationTask());
}

void GetCountryPlayer::OnDisable() {
  // The flag is already false once the task has stopped the service, so deactivation during the
  // request does not stop it twice.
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
  // Each pass waits one second: a fix after three passes leaves maximumWait at 17, and no fix
  // brings it to 0 after 20.
  while (Location::Status() == LocationServiceStatus::Initializing && maximumWait > 0) {
    co_await WaitForSeconds{1.0f};
    --maximumWait;
  }
  // Read afresh after the loop: still Initializing here means that the waits ran out.
  const LocationServiceStatus status = Location::Status();
  if (status == LocationServiceStatus::Initializing || status == LocationServiceStatus::Failed) {
    StopLocation();
    Log::Warn("country: no location fix (",
              status == LocationServiceStatus::Failed ? "the location service failed" : "none within 20 s",
              "); the stored code stays");
    co_return;
  }
  // Both values are taken before StopLocation ends the service.
  const float latitude = Location::LastLatitude();
  const float longitude = Location::LastLongitude();
  StopLocation();
  const std::string url =
      GeocodingReply::Address(ServiceSettings::Current().geocodingServer, latitude, longitude);
  Log::Info("country: ", url);
  HttpRequestRef request = Http::Get(url);
  co_await request->Wait();
  if (request->HasError()) {
    Log::Warn("country: the geocoding request failed (", request->Error(), "); the stored code stays");
    co_return;
  }
  std::string problem;
  std::optional<std::string> code = GeocodingReply::Country(request->Text(), &problem);
  if (!code) {
    Log::Warn("country: ", problem, "; the stored code stays");
    co_return;
  }
  // Reached only with a code that Country has checked, so this overwrites the code from the system
  // language with two capital letters.
  SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
  Log::Info("country: stored ", *code);
}

}  // namespace zk

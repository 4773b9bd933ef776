#include "online/GetCountryPlayer.h"

#include <array>
#include <utility>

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
  for (const auto& [name, code] : kCodes)
    if (name == systemLanguage) return std::string(code);
  return "Null";
}

}  // namespace zk

#pragma once
// The player's country code: from the system language at first, later from the
// device location (the location lookup arrives with the online services).

#include <string>
#include <string_view>

namespace zk {

class GetCountryPlayer {
 public:
  /// The code for a system language name ("English" -> "US"); "Null" for Unknown
  /// or a language missing from the table.
  static std::string ToCountryCode(std::string_view systemLanguage);
};

}  // namespace zk

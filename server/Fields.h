#pragma once

#include <optional>
#include <string>

namespace zorvik::server {

/// Checks of the posted form fields. Each returns the value to store, or
/// nullopt when the field must be refused with a 400.

/// A table selector: 1 to 32 letters, digits or "_".
std::optional<std::string> CheckTable(const std::string& value);
/// A device identifier: 1 to 64 printable ASCII characters without ";" or spaces.
std::optional<std::string> CheckIdUser(const std::string& value);
/// A player name: ";", line feeds, carriage returns and other control characters
/// are removed (a name must never split a row), then it is cut to 48 bytes at a
/// character boundary; a name left empty becomes "No name". Refused when it is
/// not valid UTF-8 or longer than 256 bytes before cleaning.
std::optional<std::string> CleanName(const std::string& value);
/// A posted avatar address: "Null", or an http/https address of up to 256
/// printable characters without ";".
std::optional<std::string> CheckAvatar(const std::string& value);
/// A country: "Null", or two letters, returned in upper case.
std::optional<std::string> CheckCountry(const std::string& value);
/// A count: plain decimal digits only (no sign, space or point), at most `max`.
std::optional<long long> CheckCount(const std::string& value, long long max);
/// A list limit: a count from 1 to 100.
std::optional<int> CheckLimit(const std::string& value);
/// True for an absolute http or https address without spaces or control characters.
bool IsWebAddress(const std::string& value);

}  // namespace zorvik::server

/*
 * Decides which posted text may reach the store, one stateless function per kind of field. An
 * empty optional means refusal, and a filled one holds the value to use, which can differ from the
 * input: names are cleaned and country letters raised to upper case. CheckAvatar builds on
 * IsWebAddress and CheckLimit on CheckCount. The semicolon gets special care because it separates
 * the fields of a reply row.
 */
#include "Fields.h"

namespace zorvik::server {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the UTF-8 sequence starting at `i`, or 0 when it is malformed.
size_t Utf8Length(const std::string& text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  // Leads 0xC0 and 0xC1 would spell an ASCII character in two bytes: C0 BB would stand for ";" and
  // slip past the one-byte test in CleanName.
  if (length == 2 && lead < 0xC2) return 0;  // overlong
  return length;
}

}  // namespace

std::optional<std::string> CheckTable(const std::string& value) {
  if (value.empty() || value.size() > 32) return std::nullopt;
  for (char c : value) {
    if (!IsAsciiLetter(c) && !IsDigit(c) && c != '_') return std::nullopt;
  }
  return value;
}

std::optional<std::string> CheckIdUser(const std::string& value) {
  if (value.empty() || value.size() > 64) return std::nullopt;
  for (char c : value) {
    // Bytes from 0x80 up fail here whether char is signed (below ' ') or unsigned (above '~').
    if (c <= ' ' || c > '~' || c == ';') return std::nullopt;
  }
  return value;
}

std::optional<std::string> CleanName(const std::string& value) {
  if (value.size() > 256) return std::nullopt;
  constexpr size_t kMaxBytes = 48;
  std::string out;
  for (size_t i = 0; i < value.size();) {
    const size_t length = Utf8Length(value, i);
    if (length == 0) return std::nullopt;
    const auto c = static_cast<unsigned char>(value[i]);
    const bool dropped = length == 1 && (c < 0x20 || c == 0x7F || c == ';');
    if (!dropped) {
      // Stops before a character that does not fit whole: with 47 bytes kept, a two-byte character
      // would make 49, so the name ends at 47. Spaces are trimmed after this cut, so the result
      // can be shorter still.
      if (out.size() + length > kMaxBytes) break;
      out.append(value, i, length);
    }
    i += length;
  }
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return std::string("No name");
  out.erase(0, first);
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

bool IsWebAddress(const std::string& value) {
  const bool schemeOk = value.starts_with("http://") || value.starts_with("https://");
  const size_t hostStart = value.find("://") + 3;
  if (!schemeOk || value.size() <= hostStart || value[hostStart] == '/') return false;
  for (char c : value) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

std::optional<std::string> CheckAvatar(const std::string& value) {
  if (value == "Null") return value;
  if (value.size() > 256 || !IsWebAddress(value) || value.find(';') != std::string::npos) return std::nullopt;
  return value;
}

std::optional<std::string> CheckCountry(const std::string& value) {
  if (value == "Null") return value;
  if (value.size() != 2 || !IsAsciiLetter(value[0]) || !IsAsciiLetter(value[1])) return std::nullopt;
  std::string upper = value;
  // Clearing bit 0x20 raises ASCII letters only, which the check above ensures: 'f' 0x66 becomes
  // 'F' 0x46.
  for (char& c : upper) c = static_cast<char>(c & ~0x20);
  return upper;
}

std::optional<long long> CheckCount(const std::string& value, long long max) {
  // Twelve digits stay far below the long long limit, so the sum below cannot overflow before it
  // is compared with `max`. Leading zeros count towards the twelve.
  if (value.empty() || value.size() > 12) return std::nullopt;
  long long number = 0;
  for (char c : value) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number > max) return std::nullopt;
  return number;
}

std::optional<int> CheckLimit(const std::string& value) {
  const auto limit = CheckCount(value, 100);
  if (!limit || *limit < 1) return std::nullopt;
  return static_cast<int>(*limit);
}

}  // namespace zorvik::server

/*
 * Converts between UTF-8 and code points and shortens UTF-8 text at code point borders. Decode,
 * Length and Prefix all step through Next, so they agree on where characters begin, broken input
 * included.
 */
#include "platform/text/Utf8.h"

namespace zk::Utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at text[i]; returns the number of bytes consumed (at least 1).
size_t Next(std::string_view text, size_t i, char32_t& out) {
  // Needs i < text.size(). A sequence that fails consumes one byte, so decoding resumes at the
  // very next one: E2 82 41 gives two U+FFFD and then 'A'.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    out = b0;
    return 1;
  }
  size_t len = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
  if (len == 0 || i + len > text.size()) {
    out = kReplacement;
    return 1;
  }
  // Strips the length bits from the lead byte: E2 82 AC starts as 2, becomes 0x82 and then 0x20AC.
  char32_t cp = b0 & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      out = kReplacement;
      return 1;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, such as E0 80 AF for 0x2F, as well as surrogates and values past
  // U+10FFFF.
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    out = kReplacement;
    return 1;
  }
  out = cp;
  return len;
}
}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    i += Next(text, i, cp);
    out.push_back(cp);
  }
  return out;
}

// U+20AC takes the three-byte branch and becomes E2 82 AC.
void Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) Append(out, cp);
  return out;
}

size_t Length(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++n) {
    char32_t cp;
    i += Next(text, i, cp);
  }
  return n;
}

// Returns a view into the caller's text. For "aé" (61 C3 A9) i steps from 2 to 1, which leaves one
// byte.
std::string_view DropLast(std::string_view text) {
  if (text.empty()) return text;
  size_t i = text.size() - 1;
  // Step back over continuation bytes, at most three.
  for (int k = 0; k < 3 && i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++k) --i;
  return text.substr(0, i);
}

// A count beyond the end returns the whole text.
std::string_view Prefix(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) {
    char32_t cp;
    i += Next(text, i, cp);
  }
  return text.substr(0, i);
}

}  // namespace zk::Utf8

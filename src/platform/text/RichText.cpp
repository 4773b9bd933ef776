/*
 * Splits marked label text into plain characters and a colour index for each one. Parse walks the
 * source once, using MatchAt to spot marks and ParseColor to read their values, and keeps the open
 * colours on a stack. Whatever does not form a valid mark is copied through as ordinary text.
 */
#include "platform/text/RichText.h"

#include <cctype>

#include "platform/text/Utf8.h"

namespace zk {

namespace {

struct Named {
  // Must be lower case, because ParseColor lowers its input before comparing.
  std::string_view name;
  // Packed as 0xRRGGBB.
  uint32_t rgb;
};
// Every panel that shows marked text is dark navy, so the dark named colours are
// lighter tints of their hue: each reads at 4.5:1 or more against the panels
// (black stays black). "#..." colours are taken exactly as written.
constexpr Named kNamed[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x8c8cff},      {"brown", 0xd88a6a},
    {"cyan", 0x00ffff},    {"darkblue", 0x8484f0}, {"fuchsia", 0xff00ff},   {"green", 0x40d040},
    {"grey", 0xb0b0b0},    {"gray", 0xb0b0b0},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0xe07070},   {"navy", 0x9090d0},      {"olive", 0xc8c840},
    {"orange", 0xffa500},  {"purple", 0xd070d0},   {"red", 0xff6464},       {"silver", 0xc0c0c0},
    {"teal", 0x30c8c8},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Matches `literal` (ASCII, case-insensitive) at s[i].
bool MatchAt(std::u32string_view s, size_t i, std::string_view literal) {
  if (i + literal.size() > s.size()) return false;
  for (size_t k = 0; k < literal.size(); ++k) {
    char32_t c = s[i + k];
    // Characters above 0x7F are rejected first, since tolower is defined only for unsigned char
    // values and EOF.
    if (c > 0x7F || std::tolower(static_cast<int>(c)) != std::tolower(static_cast<unsigned char>(literal[k])))
      return false;
  }
  return true;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
  // Takes off one pair of matching quotes. A lone quote mark is too short to be a pair, and an
  // empty pair leaves nothing and is refused below.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (v.empty()) return std::nullopt;
  if (v[0] == '#') {
    std::string_view h = v.substr(1);
    int d[8];
    // Stops at eight digits to stay inside d; longer values are refused by the switch.
    for (size_t i = 0; i < h.size() && i < 8; ++i)
      if ((d[i] = Hex(h[i])) < 0) return std::nullopt;
    auto b = [&](int hi, int lo) { return static_cast<uint8_t>(hi * 16 + lo); };
    switch (h.size()) {
      // Short forms double each digit: #f80 gives 15*16+15 = 255, 8*16+8 = 136 and 0.
      case 3: return Color::FromBytes(b(d[0], d[0]), b(d[1], d[1]), b(d[2], d[2]));
      case 4: return Color::FromBytes(b(d[0], d[0]), b(d[1], d[1]), b(d[2], d[2]), b(d[3], d[3]));
      case 6: return Color::FromBytes(b(d[0], d[1]), b(d[2], d[3]), b(d[4], d[5]));
      case 8: return Color::FromBytes(b(d[0], d[1]), b(d[2], d[3]), b(d[4], d[5]), b(d[6], d[7]));
      default: return std::nullopt;
    }
  }
  std::string lower(v);
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Named& n : kNamed)
    if (n.name == lower)
      return Color::FromBytes(static_cast<uint8_t>(n.rgb >> 16), static_cast<uint8_t>(n.rgb >> 8),
                              static_cast<uint8_t>(n.rgb));
  return std::nullopt;
}

RichText RichText::Parse(std::u32string_view s) {
  RichText out;
  out.text.reserve(s.size());
  out.colorIndex.reserve(s.size());
  // Indices into out.colors of the marks still open, innermost last. "a<color=red>b</color>c"
  // gives the text "abc" with indices -1, 0, -1.
  std::vector<int> stack;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == U'<') {
      if (MatchAt(s, i, "</color>") && !stack.empty()) {
        stack.pop_back();
        // The length of "</color>"; the 7 used below is that of "<color=".
        i += 8;
        continue;
      }
      if (MatchAt(s, i, "<color=")) {
        // The value ends at the first '>'. When there is none, or the colour is bad, control falls
        // through and just the '<' is copied, so the rest is scanned as normal text.
        size_t close = s.find(U'>', i + 7);
        if (close != std::u32string_view::npos) {
          std::string value = Utf8::Encode(s.substr(i + 7, close - i - 7));
          if (auto c = ParseColor(value)) {
            out.colors.push_back(*c);
            stack.push_back(static_cast<int>(out.colors.size()) - 1);
            i = close + 1;
            continue;
          }
        }
      }
    }
    // text and colorIndex grow together, so they stay the same length. A mark that is never closed
    // colours everything to the end.
    out.text.push_back(s[i]);
    out.colorIndex.push_back(stack.empty() ? -1 : stack.back());
    ++i;
  }
  return out;
}

}  // namespace zk

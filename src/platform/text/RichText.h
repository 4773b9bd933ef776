#pragma once
// Rich-text colour marks in labels: <color=#RRGGBB>, <color=#RRGGBBAA> and named
// colours (<color=green>, tinted to read on the dark panels), closed by </color>;
// marks nest.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace zk {

struct RichText {
  /// The text without its marks.
  std::u32string text;
  /// Per character of text: index into colors, or -1 for the label's own colour.
  std::vector<int> colorIndex;
  std::vector<Color> colors;

  /// Strips well-formed colour marks; anything else that looks like a mark (unknown
  /// tags, a stray </color>, a bad colour) stays as literal text.
  static RichText Parse(std::u32string_view source);
  /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (green, lime, orange, ...).
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace zk

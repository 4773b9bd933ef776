#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/UiKit.h"
#include "i18n/AllLanguages.h"
#include "platform/text/RichText.h"

namespace zk {
namespace {

// Relative luminance and contrast ratio as the web accessibility guidelines define them.
double Channel(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every colour named in a "<color=...>" mark of any text in any language.
std::set<std::string> ColoursInTexts() {
  std::set<std::string> names;
  auto scan = [&](const Texts& texts) {
    for (const std::string& s : texts)
      for (size_t at = s.find("<color="); at != std::string::npos; at = s.find("<color=", at + 1)) {
        const size_t end = s.find('>', at);
        if (end != std::string::npos) names.insert(s.substr(at + 7, end - at - 7));
      }
  };
  for (const AllLanguages::Key& key : AllLanguages::Keys()) {
    if (key.texts) scan(*key.texts);
    if (key.items)
      for (const Texts& t : *key.items) scan(t);
  }
  return names;
}

TEST(MarkedTextContrast, EveryColourTheTextsUseReadsOnTheDarkPanels) {
  const std::set<std::string> used = ColoursInTexts();
  // The first-run bonus and the hoverboard tip carry marks; an empty set would test nothing.
  ASSERT_TRUE(used.count("green")) << "the texts no longer mark anything green";
  const Color panels[] = {UiKit::Palette::kDialogBox, UiKit::Palette::kPanel};
  for (const std::string& name : used) {
    const std::optional<Color> c = RichText::ParseColor(name);
    ASSERT_TRUE(c) << name << " is not a colour the labels know";
    for (Color panel : panels) EXPECT_GE(Contrast(*c, panel), 4.5) << name;
  }
}

TEST(MarkedTextContrast, EveryNamedColourButBlackReadsOnTheDialogPanel) {
  const char* names[] = {"aqua",   "blue",      "brown",  "cyan",    "darkblue", "fuchsia", "green", "grey",
                         "gray",   "lightblue", "lime",   "magenta", "maroon",   "navy",    "olive", "orange",
                         "purple", "red",       "silver", "teal",    "white",    "yellow"};
  for (const char* name : names) {
    const std::optional<Color> c = RichText::ParseColor(name);
    ASSERT_TRUE(c) << name;
    EXPECT_GE(Contrast(*c, UiKit::Palette::kDialogBox), 4.5) << name;
  }
  // Written colours are the writer's choice, kept exactly.
  EXPECT_EQ(RichText::ParseColor("#008000"), Color::FromBytes(0, 128, 0));
}

}  // namespace
}  // namespace zk

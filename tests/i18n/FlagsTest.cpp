/*
 * Checks that the flag list holds one 60 by 40 picture per language, each different from the
 * others and from the picture returned for the code XX.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/Flags.h"
#include "i18n/AllLanguages.h"

namespace zk::test {
namespace {

// A typo in a code would give that language the plain card silently.
TEST(Flags, EveryLanguageHasItsOwnFlagWithClearRoundedCorners) {
  const std::vector<PictureRef> flags = Flags::All();
  ASSERT_EQ(flags.size(), kLanguageCount);
  const PictureRef unknown = Flags::Flag("XX");
  std::set<std::vector<uint8_t>> distinct;
  for (size_t i = 0; i < flags.size(); ++i) {
    SCOPED_TRACE(AllLanguages::listLangShort[i]);
    const Picture& f = *flags[i];
    ASSERT_EQ(f.width, 60);
    ASSERT_EQ(f.height, 40);
    EXPECT_NE(f.rgba, unknown->rgba);
    distinct.insert(f.rgba);
    // Opposite corners must be fully transparent and the centre fully opaque, so a plain rectangle
    // fails.
    EXPECT_EQ(f.GetPixel(0, 0).a, 0.f);
    EXPECT_EQ(f.GetPixel(59, 39).a, 0.f);
    EXPECT_EQ(f.GetPixel(30, 20).a, 1.f);
  }
  EXPECT_EQ(distinct.size(), kLanguageCount);
}

}  // namespace
}  // namespace zk::test

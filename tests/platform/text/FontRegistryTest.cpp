/*
 * Checks the font lookup and glyph rendering against the fonts installed on the machine, so the
 * results depend on those being present. A language index and a slot select a face, and sample
 * sentences are sent through the text layout to show that each language can really be drawn.
 * Lookups that match nothing fall back to the default face, and a registry without fonts still
 * gives an empty but usable layout. The tests share the default registry, except for one that
 * builds its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text/FontRegistry.h"
#include "platform/text/TextLayout.h"

namespace zk::test {
namespace {

// One sentence per language, in the order of the language table.
constexpr const char* kSamples[FontRegistry::kLanguageCount] = {
    "Tap to play, collect 300 coins and beat your HIGH SCORE!",
    "Нажмите, чтобы играть, соберите монеты и побейте рекорд! Ёжик, щука, объём.",
    "Touchez pour jouer : ramassez les pièces, ça vaut le coût ! Œuvre, élève, garçon, où, à bientôt.",
    "Tippe zum Spielen, sammle Münzen und schlage deinen Rekord – größer, schöner, weiß!",
    "¡Toca para jugar, recoge monedas y supera tu récord! ¿Mañana, niño? Acción, corazón.",
    "Toque para jogar, colete moedas e supere seu recorde! Você, ação, avó, pão, órgão.",
    "اضغط للعب، واجمع العملات، وحطم رقمك القياسي! ٣٠٠ عملة",
    "タップしてプレイ！コインを集めて、ハイスコアを更新しよう。",
    "탭하여 플레이하고 코인을 모아 최고 점수를 갱신하세요!",
    "点击开始游戏，收集金币，打破你的最高分！",
    "Chạm để chơi, thu thập xu và phá kỷ lục của bạn! Tiếng Việt: ắ ằ ẳ ẵ ặ ố ồ ổ ỗ ộ ướ ừ ử ữ ự đ.",
};

TEST(FontRegistry, EveryLanguageHasBothFacesOnThisSystem) {
  // A reference to the shared registry, so faces loaded by one test may already be there for the
  // next.
  FontRegistry& reg = FontRegistry::Default();
  for (int lang = 0; lang < FontRegistry::kLanguageCount; ++lang)
    for (FontSlot slot : {FontSlot::A, FontSlot::B}) {
      FontRef f = reg.LanguageFont(lang, slot);
      ASSERT_TRUE(f) << FontRegistry::LanguageCode(lang);
      EXPECT_EQ(f->Name(), FontRegistry::LanguageFontName(lang, slot)) << FontRegistry::LanguageCode(lang);
    }
  // The two faces of a language differ (display and body).
  EXPECT_NE(reg.LanguageFont(0, FontSlot::A), reg.LanguageFont(0, FontSlot::B));
  // The CJK languages each get their regional face out of the collection.
  EXPECT_EQ(reg.LanguageFont(8, FontSlot::B)->FamilyName(), "Noto Sans CJK KR");
  // Languages are numbered in the order of the samples above, so 8 is Korean and 9 is Chinese.
  EXPECT_EQ(reg.LanguageFont(9, FontSlot::A)->FamilyName(), "Noto Sans CJK SC");
}

TEST(FontRegistry, SampleSentenceOfEveryLanguageHasNoMissingGlyph) {
  FontRegistry& reg = FontRegistry::Default();
  for (int lang = 0; lang < FontRegistry::kLanguageCount; ++lang)
    for (FontSlot slot : {FontSlot::A, FontSlot::B}) {
      TextSettings s;
      s.font = reg.LanguageFont(lang, slot);
      s.size = 24;
      TextLayout layout = LayoutText(kSamples[lang], s);
      SCOPED_TRACE(std::string(FontRegistry::LanguageCode(lang)) + (slot == FontSlot::A ? " A" : " B"));
      // An empty layout would also report no missing glyphs, so this makes sure that the sentence
      // was laid out at all.
      EXPECT_GT(layout.glyphs.size(), 10u);
      EXPECT_EQ(layout.missingGlyphs, 0);
      // Glyph 0 is the font's "not defined" box. Looking for it directly checks the layout's own
      // count of missing glyphs.
      EXPECT_TRUE(std::none_of(layout.glyphs.begin(), layout.glyphs.end(),
                               [](const PositionedGlyph& g) { return g.glyph == 0; }));
      EXPECT_GT(layout.width, 0);
    }
}

TEST(FontRegistry, UnknownNamesAndLanguagesFallBackToTheDefaultFace) {
  FontRegistry& reg = FontRegistry::Default();
  EXPECT_FALSE(reg.Get("NoSuchFont-Regular"));
  FontRef def = reg.DefaultFont();
  ASSERT_TRUE(def);
  // Valid indices run from 0 to 10, so 11 is the first one past the end and -1 the last one before
  // the start.
  EXPECT_EQ(reg.LanguageFont(11, FontSlot::A), def);
  EXPECT_EQ(reg.LanguageFont(-1, FontSlot::B), def);
  EXPECT_EQ(reg.Get("NotoSans-Regular"), reg.Get("NotoSans-Regular"));  // loaded once
}

TEST(FontRegistry, EmptyFontDirectoryYieldsNoFontAndAnEmptyLayout) {
  // A separate registry, so the shared default one keeps its fonts.
  FontRegistry empty({"/nonexistent-font-dir"});
  EXPECT_FALSE(empty.DefaultFont());
  TextSettings s;
  s.font = empty.LanguageFont(0, FontSlot::A);
  TextLayout layout = LayoutText("Hello", s);
  EXPECT_TRUE(layout.noFont);
  EXPECT_TRUE(layout.glyphs.empty());
  EXPECT_EQ(layout.width, 0);
}

TEST(Font, RendersCoverageBitmapsForAtlasBuilding) {
  FontRef f = FontRegistry::Default().LanguageFont(7, FontSlot::B);
  ASSERT_TRUE(f);
  uint32_t g = f->NominalGlyph(U'字');
  ASSERT_NE(g, 0u);
  GlyphBitmap small = f->RenderGlyph(g, 16), big = f->RenderGlyph(g, 64);
  EXPECT_GT(small.width, 8);
  // Four times the size should give about four times the width; asking for more than three leaves
  // room for rounding to whole pixels.
  EXPECT_GT(big.width, small.width * 3);
  // One byte per pixel with no padding between rows, so a pixel's index is y * width + x.
  ASSERT_EQ(big.coverage.size(), static_cast<size_t>(big.width * big.height));
  // At 64 pixels the strokes are thick enough to cover some pixels completely.
  EXPECT_TRUE(std::any_of(big.coverage.begin(), big.coverage.end(), [](uint8_t c) { return c == 255; }));
  EXPECT_GT(big.top, 0);            // ink above the baseline
  EXPECT_NEAR(big.advance, 64, 1);  // ideographs are one em wide
  // A space has no ink but an advance.
  GlyphBitmap space = f->RenderGlyph(f->NominalGlyph(U' '), 32);
  EXPECT_EQ(space.coverage.size(), 0u);
  EXPECT_GT(space.advance, 0);
}

}  // namespace
}  // namespace zk::test

// Every language on the real main screen and settings dialog, drawn offscreen:
// no glyph falls back to the missing-glyph box, Arabic runs right to left, the
// CJK languages draw with their own Noto faces and Vietnamese keeps its marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "dialogs/MessageSetting.h"
#include "i18n/AllLanguages.h"
#include "i18n/MessageListLanguage.h"
#include "platform/Engine.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/Text.h"
#include "support/FreshGameState.h"
#include "support/TestFrames.h"

namespace zk::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kArabic = 6, kVietnamese = 10;

// Scripts written without spaces, where a line may break between any two characters.
bool IsCjk(char32_t c) {
  return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// Every label drawn under the object, with the text it shows.
std::vector<const Text*> ShownLabels(const GameObject& root) {
  std::vector<const Text*> labels;
  for (const Text* t : root.GetComponentsInChildren<Text>(false))
    if (t->IsEnabled() && t->gameObject().ActiveInHierarchy() && !t->GetText().empty()) labels.push_back(t);
  return labels;
}

class EveryLanguage : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  void SetUp() override {
    std::string error;
    // A machine without a usable OpenGL ES 3.0 context cannot run this test: fail, never skip.
    ASSERT_TRUE(offscreen.Open(kWidth, kHeight, error)) << error;
    // The interface over the scene, as the game's front ends draw it.
    offscreen.renderer.SetOverlaySource(
        [this](OverlayDrawList& list, int, int) { interface.Fill(*engine, list); });
    RestoreGameState();
    engine = std::make_unique<Engine>();
    engine->GetInput().SetScreenSize(kWidth, kHeight);
    BootGame(*engine, {});
    for (int i = 0; i < 60 * 60 && engine->ActiveScene() != "MainGame"; ++i) engine->Step(kFrame);
    Run(0.5f);
    ASSERT_EQ(engine->ActiveScene(), "MainGame");
    page = PageMainGame::Find();
    ASSERT_NE(page, nullptr);
  }
  void TearDown() override { engine.reset(); }

  void Run(float seconds) {
    const double until = engine->UnscaledTime() + seconds;
    while (engine->UnscaledTime() + 1e-9 < until) engine->Step(kFrame);
  }
  void Draw(const std::string& name) {
    offscreen.renderer.Render(kWidth, kHeight);
    Picture frame = offscreen.renderer.Capture();
    ASSERT_EQ(frame.width, kWidth);
    std::string error;
    EXPECT_TRUE(KeepTestFrame(frame, "EveryLanguage-" + name, error)) << error;
  }
  /// Checks every label drawn under root; returns what they show.
  std::string CheckLabels(const GameObject& root) {
    std::string shown;
    const std::vector<const Text*> labels = ShownLabels(root);
    EXPECT_FALSE(labels.empty()) << root.name;
    for (const Text* t : labels) {
      const TextLayout& layout = t->Layout();
      EXPECT_FALSE(layout.noFont) << t->gameObject().name;
      EXPECT_EQ(layout.missingGlyphs, 0) << t->gameObject().name << ": " << t->GetText();
      EXPECT_FALSE(layout.glyphs.empty()) << t->gameObject().name << " draws nothing: " << t->GetText();
      // Lines break at spaces, at line breaks or beside CJK characters, never inside a word.
      for (size_t line = 1; line < layout.lines.size(); ++line) {
        const uint32_t at = layout.lines[line].firstChar;
        if (at == 0 || at >= layout.text.size()) continue;
        const char32_t before = layout.text[at - 1], after = layout.text[at];
        EXPECT_TRUE(before == U' ' || before == U'\n' || after == U' ' || IsCjk(before) || IsCjk(after))
            << t->gameObject().name << " breaks a word: " << t->GetText();
      }
      shown += t->GetText() + "\n";
    }
    return shown;
  }

  OffscreenRenderer offscreen;
  InterfacePass interface;
  std::unique_ptr<Engine> engine;
  PageMainGame* page = nullptr;
};

TEST_F(EveryLanguage, MainScreenAndSettingsDrawEveryGlyphInTheirOwnScript) {
  auto* list = page->listLanguageBox->GetComponent<MessageListLanguage>();
  auto* setting = page->mesSetting->GetComponent<MessageSetting>();
  ASSERT_TRUE(list && setting);
  GameObject* mainCanvas = page->containUIMenu.Get();
  ASSERT_NE(mainCanvas, nullptr);
  for (int language = 0; language < static_cast<int>(kLanguageCount); ++language) {
    const std::string code = AllLanguages::listLangShort[static_cast<size_t>(language)];
    SCOPED_TRACE(code);
    list->ChangeLanguage(language);
    Run(0.4f);
    ASSERT_EQ(Modules::indexLanguage, language);
    Draw(code + "-main");
    const std::string onMain = CheckLabels(*mainCanvas);
    EXPECT_NE(onMain.find(AllLanguages::menuTapToPlay[static_cast<size_t>(language)]), std::string::npos);

    page->ButtonSettingClick();
    Run(0.4f);
    ASSERT_TRUE(SceneOps::IsShown(page->mesSetting));
    Draw(code + "-settings");
    const std::string onSettings = CheckLabels(*page->mesSetting);
    EXPECT_NE(onSettings.find(AllLanguages::menuSetting[static_cast<size_t>(language)]), std::string::npos);

    const TextLayout& title = setting->textTitle->GetComponent<Text>()->Layout();
    ASSERT_FALSE(title.glyphs.empty());
    if (language == kArabic) {
      // The first character read lies furthest right; the last, furthest left.
      auto byCluster = [](const PositionedGlyph& a, const PositionedGlyph& b) {
        return a.cluster < b.cluster;
      };
      const auto first = std::min_element(title.glyphs.begin(), title.glyphs.end(), byCluster);
      const auto last = std::max_element(title.glyphs.begin(), title.glyphs.end(), byCluster);
      EXPECT_GT(first->position.x, last->position.x);
      EXPECT_TRUE(std::all_of(title.glyphs.begin(), title.glyphs.end(),
                              [](const PositionedGlyph& g) { return g.rtl; }));
    }
    const std::string cjkFamily = language == 7   ? "Noto Sans CJK JP"
                                  : language == 8 ? "Noto Sans CJK KR"
                                  : language == 9 ? "Noto Sans CJK SC"
                                                  : "";
    if (!cjkFamily.empty())
      for (const PositionedGlyph& g : title.glyphs) EXPECT_EQ(g.font->FamilyName(), cjkFamily);
    if (language == kVietnamese) {
      // "Tiếng Việt" and the row texts carry letters with two marks (ế, ệ, ...).
      bool stacked = false;
      for (const Text* t : ShownLabels(*page->mesSetting))
        for (char32_t c : t->Layout().text) stacked |= c >= 0x1EA4 && c <= 0x1EF1;
      EXPECT_TRUE(stacked) << "no letter with stacked marks was checked";
    }

    setting->ButtonCloseMessage();
    Run(0.4f);
  }
}

}  // namespace
}  // namespace zk::test

/*
 * Steps a fresh engine by hand to test two label components: a loading text that gains dots over
 * time, and a background and label whose widths follow the number of characters shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Modules.h"
#include "i18n/AllLanguages.h"
#include "i18n/TextLoading.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk::test {
namespace {

class LabelComponents : public ::testing::Test {
 protected:
  Engine engine;
  /// Steps of 0.05 s of game time.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole step; truncation alone could lose one when a quotient
    // such as 0.9 / 0.05 lands just under 18.
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) engine.Step(0.05f);
  }
};

TEST_F(LabelComponents, LoadingTextAddsADotEverySecondAfterAQuarterAndStartsAgainOnCall) {
  GameObject* o = engine.CreateObject("TextLoading");
  RectTransform::CreateElement("Label", &o->transform, {200, 40})->gameObject().AddComponent<Text>();
  auto* loading = o->AddComponent<TextLoading>();
  loading->textLoading = &o->transform.Find("Label")->gameObject();
  Modules::indexLanguage = 1;
  loading->CallStart();
  const std::string& word = AllLanguages::topLoading[1];
  auto shown = [&] { return loading->textLoading->GetComponent<Text>()->GetText(); };
  Run(0.2f);
  EXPECT_EQ(shown(), "");
  // 1, 2, 3, 0, 1 dots, one change per second after the first quarter second.
  for (const char* dots : {".", "..", "...", "", "."}) {
    // Samples sit just after each change: the first pass reads at 0.3 s, past the change at 0.25
    // s, then 0.9 s more stops at 1.2 s, short of the next at 1.25 s.
    Run(0.1f);
    EXPECT_EQ(shown(), word + dots);
    Run(0.9f);
  }
  // A new start counts from no dots again, and only one chain of steps runs.
  loading->CallStart();
  Run(0.3f);
  EXPECT_EQ(shown(), word + ".");
  Run(1.0f);
  EXPECT_EQ(shown(), word + "..");
}

TEST_F(LabelComponents, BackgroundGrowsWithTheCharactersOfTheLabel) {
  GameObject* o = engine.CreateObject("AutoScale");
  RectTransform* bg = RectTransform::CreateElement("Background", &o->transform, {200, 40});
  RectTransform* label = RectTransform::CreateElement("Label", &bg->transform(), {180, 40});
  Text* text = label->gameObject().AddComponent<Text>();
  {
    Engine::BuildScope scene(engine);  // fields first, then Awake
    auto* scale = o->AddComponent<AutoScaleUILabel>();
    scale->background = &bg->gameObject();
    scale->myText = &label->gameObject();
  }
  struct Case {
    std::string text;
    // Expected width is 100 plus 7 per character, not per UTF-8 byte: 12 Latin or Cyrillic
    // characters both give 184, two Chinese ones 114, none 100.
    float width;
  } cases[] = {{"Twelve chars", 184}, {"Двенадцать б", 184}, {"", 100}, {"中文", 114}};
  for (const Case& c : cases) {
    text->SetText(c.text);
    engine.Step(0.02f);
    EXPECT_FLOAT_EQ(bg->Size().x, c.width) << c.text;
    // The label stays 20 narrower than its background, so the empty text leaves it at 80.
    EXPECT_FLOAT_EQ(label->Size().x, c.width - 20) << c.text;
  }
}

}  // namespace
}  // namespace zk::test

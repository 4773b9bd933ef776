// The count-up on a score label: what it shows at each fixed step, and that the
// pulse leaves the label in its own colour and size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EffectUpScore.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace zk::test {
namespace {

class CountUp : public ::testing::Test {
 protected:
  Engine engine;
  Text* label = nullptr;
  EffectUpScore* effect = nullptr;

  void Make(int timeEffect) {
    GameObject* o = GameObject::Create("TextHighScore");
    label = o->AddComponent<Text>();
    label->SetText("0");
    label->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    label->SetFontSize(30);
    effect = o->AddComponent<EffectUpScore>();
    effect->timeEffect = timeEffect;
    engine.Step(0.001f);  // the label starts
  }
  /// Runs frames until exactly one more fixed step has run.
  void FixedStep() {
    const auto before = engine.FixedStepCount();
    while (engine.FixedStepCount() == before) engine.Step(0.004f);
    ASSERT_EQ(engine.FixedStepCount(), before + 1);
  }
  std::vector<std::string> Shown(int steps) {
    std::vector<std::string> out;
    for (int i = 0; i < steps; ++i) {
      FixedStep();
      out.push_back(label->GetText());
    }
    return out;
  }
};

struct Case {
  const char* name;
  int timeEffect;
  float score;
  std::vector<std::string> shown;  // label text after each fixed step
};

class CountUpCases : public CountUp, public ::testing::WithParamInterface<Case> {};

// With the defaults the count runs on through the pulse (1100 at step 11) and the
// last step puts the exact value; a one-step count has no pulse steps.
TEST_P(CountUpCases, ShowsEachStepThenTheExactValueInTheLabelsOwnLook) {
  const Case& c = GetParam();
  Make(c.timeEffect);
  effect->StartEffect(c.score);
  EXPECT_EQ(Shown(static_cast<int>(c.shown.size())), c.shown);
  EXPECT_FALSE(effect->mesEffect);
  EXPECT_EQ(Shown(3), std::vector<std::string>(3, c.shown.back())) << "nothing moves once it ended";
  EXPECT_EQ(label->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(label->FontSize(), 30);
}

INSTANTIATE_TEST_SUITE_P(
    EffectUpScore, CountUpCases,
    ::testing::Values(
        Case{"Defaults",
             10,
             1000,
             {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1100", "1000"}},
        Case{"Zero", 10, 0, std::vector<std::string>(12, "0")}, Case{"OneStep", 1, 250, {"250", "250"}},
        Case{"RoundsTheCount", 10, 15, {"2", "3", "4", "6", "8", "9", "10", "12", "14", "15", "16", "15"}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The pulse grows the font by addSizeFont and moves the colour to colorEffect over
// the first half, then back.
TEST_F(CountUp, PulsesToTheEffectColourAndSizeAndBack) {
  Make(10);
  effect->colorEffect = Color(1, 1, 0, 1);
  effect->StartEffect(1000);
  std::vector<float> sizes;
  for (int i = 0; i < 12; ++i) {
    FixedStep();
    sizes.push_back(label->FontSize());
    if (i == 5) {
      EXPECT_NEAR(label->GetColor().r, 1, 1e-4);
      EXPECT_NEAR(label->GetColor().g, 1, 1e-4);
      EXPECT_NEAR(label->GetColor().b, 0, 1e-4);
    }
  }
  EXPECT_EQ(sizes, (std::vector<float>{31, 32, 33, 34, 35, 35, 34, 33, 32, 31, 30, 30}));
}

// The page starts the count in the frame it opens, before the label's own start.
TEST_F(CountUp, AStartBeforeTheLabelStartedStillRestoresItsOwnLook) {
  GameObject* o = GameObject::Create("TextHighScore");
  label = o->AddComponent<Text>();
  label->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
  label->SetFontSize(40);
  effect = o->AddComponent<EffectUpScore>();
  effect->StartEffect(120);
  Shown(12);
  EXPECT_EQ(label->GetText(), "120");
  EXPECT_EQ(label->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(label->FontSize(), 40);
}

}  // namespace
}  // namespace zk::test

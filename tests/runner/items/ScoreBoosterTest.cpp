// The in-run score booster button over the whole game.

#include "../../dialogs/RunFixture.h"

namespace zk::test {
namespace {

class ScoreBooster : public InRun {};

TEST_F(ScoreBooster, ItAddsOneToTheMultiplierWithAPlusOnePopUp) {
  Modules::totalScoreBooster = 2;
  // The count was set after the fixture built its page, so the buttons are made again to take it
  // in before the click.
  page->ReCreateButtonItemBuys();
  Run(0.5f);
  ASSERT_EQ(Modules::xPointPlayer, 1);
  Click("ButtonScoreBooster");
  EXPECT_EQ(Modules::xPointPlayer, 2);
  EXPECT_EQ(Modules::totalScoreBooster, 1);
  EXPECT_EQ(TextOf(Modules::containEffectAddPoint, "TextXPoint"), "+1");
  EXPECT_EQ(SceneOps::GetText(Modules::textXPointPlay), "x1") << "the label follows the pop-up";
  // The label waits for the pop-up to go, and 0.35 s is enough for both.
  Run(0.35f);
  EXPECT_EQ(SceneOps::GetText(Modules::textXPointPlay), "x2");
  EXPECT_EQ(TextOf(Modules::containEffectAddPoint, "TextXPoint"), "<no TextXPoint>") << "the pop-up is gone";
}

}  // namespace
}  // namespace zk::test

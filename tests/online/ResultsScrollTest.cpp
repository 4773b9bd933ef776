// The results page's long lists: a scroll view clipped to its board, dragged by the
// player, opened at the player's own row when it lies below the board's edge, and
// at the top again after a change of tab.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/ResultsPage.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "online/PageAchievement.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/OverlayRaster.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiGeometry.h"
#include "support/FreshGameState.h"
#include "support/PlayerInput.h"

namespace zk {
namespace {

using Tab = PageAchievement::Tab;
constexpr int kW = 480, kH = 800;  // the reference size: one canvas unit per pixel

class ResultsScrollTest : public testing::Test {
 protected:
  void SetUp() override {
    test::RestoreGameState();
    engine_.GetInput().SetScreenSize(kW, kH);
    events_ = &EventSystem::Install(engine_);
    container_ = BuildResultsPage();
    Modules::containAchievement = container_;
    container_->SetActive(true);
    page_ = SceneOps::PageBehaviour<PageAchievement>(container_, "MainCamera");
    ASSERT_NE(page_, nullptr);
    engine_.Step(test::kPlayerFrame);
  }

  // A list of `count` rows "P1".."Pn" with falling scores; `own` (1-based, 0 for none)
  // is the player's row.
  void Fill(Tab tab, int count, int own = 0) {
    Modules::fbName = "Me";
    Modules::totalScore = 777;
    std::string body;
    for (int i = 1; i <= count; ++i)
      body +=
          i == own ? "Me;Null;777\n" : "P" + std::to_string(i) + ";Null;" + std::to_string(5000 - i) + "\n";
    page_->BuildList(tab, SplitScoreList(body));
  }
  void Show(Tab tab) {
    static const char* const kClick[] = {"ButtonTopFacebookClick", "ButtonTopCountryClick",
                                         "ButtonTopWorldClick", "ButtonTopMultiplayerClick"};
    test::ClickAndStep(engine_, std::string("PageAchievement.") + kClick[tab]);
  }
  RectTransform& Row(Tab tab, int line) {
    Transform* content = page_->ListPanel(tab)->transform.Find("Content");
    return RectTransform::Of(content->GetChild(line)->gameObject());
  }
  UiRect Board(Tab tab) { return ScreenRect(RectTransform::Of(*page_->parentList[tab])); }
  ScrollRect& Scroll(Tab tab) { return *page_->parentList[tab]->GetComponent<ScrollRect>(); }
  static bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
  }
  double Now() const { return engine_.UnscaledTime(); }
  void Drag(Vector2 from, Vector2 to, int steps = 8) {
    engine_.GetInput().PostPointer(PointerPhase::Press, from, Now());
    engine_.Step(test::kPlayerFrame);
    for (int i = 1; i <= steps; ++i) {
      engine_.GetInput().PostPointer(PointerPhase::Drag, from + (to - from) * (static_cast<float>(i) / steps),
                                     Now());
      engine_.Step(test::kPlayerFrame);
    }
    engine_.GetInput().PostPointer(PointerPhase::Release, to, Now());
    engine_.Step(test::kPlayerFrame);
  }
  // The interface as the software renderer draws it over a black frame (rows from the bottom).
  std::vector<uint8_t> Screenshot() {
    events_->PrepareFrame();
    OverlayDrawList list;
    pass_.Fill(engine_, list);
    OverlayRaster raster;
    raster.Draw(list, kW, kH);
    std::vector<uint8_t> frame(static_cast<size_t>(kW) * kH * 4, 0);
    for (size_t i = 3; i < frame.size(); i += 4) frame[i] = 255;
    raster.Composite(frame.data(), 0, kH);
    return frame;
  }
  static const uint8_t* Pixel(const std::vector<uint8_t>& f, Vector2 p) {
    return &f[(static_cast<size_t>(p.y) * kW + static_cast<size_t>(p.x)) * 4];
  }
  static bool White(const uint8_t* px) { return px[0] > 230 && px[1] > 230 && px[2] > 230; }

  Engine engine_;
  EventSystem* events_ = nullptr;
  InterfacePass pass_;
  Ref<GameObject> container_;
  PageAchievement* page_ = nullptr;
};

TEST_F(ResultsScrollTest, RowsPastTheBoardAreNeitherDrawnNorPressed) {
  for (Tab tab : {Tab::Country, Tab::World, Tab::Multiplayer}) {
    SCOPED_TRACE(tab);
    Fill(tab, 40);
    Show(tab);
    const UiRect board = Board(tab);
    // The seventh row reaches past the board's lower edge: a point of it just under that
    // edge, between its name and its score (plain row background), still on screen.
    const UiRect row = ScreenRect(Row(tab, 6));
    const Vector2 under{row.x + 310, board.y - 3};
    ASSERT_LT(row.y, under.y);
    ASSERT_GT(row.y + row.height, under.y);
    const Vector2 shown{row.x + 310, ScreenRect(Row(tab, 0)).y + 5};  // a point of the first row

    const std::vector<uint8_t> shot = Screenshot();
    EXPECT_TRUE(White(Pixel(shot, shown))) << "the first row is not drawn where expected";
    EXPECT_FALSE(White(Pixel(shot, under))) << "a row is drawn past the board";
    const Graphic* hit = events_->Raycast(under);
    EXPECT_NE(hit, Row(tab, 6).gameObject().GetComponent<Graphic>()) << "a row is pressed past the board";
    EXPECT_EQ(events_->Raycast(shown), Row(tab, 0).gameObject().GetComponent<Graphic>());

    // Every row is drawn only inside the board.
    int rows = 0;
    for (const UiDrawItem& item : events_->DrawList()) {
      if (item.graphic->gameObject().name != "Item" || !item.graphic->gameObject().ActiveInHierarchy())
        continue;
      ++rows;
      EXPECT_TRUE(item.clipped);
      EXPECT_TRUE(Inside(item.clip, board));
    }
    EXPECT_EQ(rows, 40);
  }
}

TEST_F(ResultsScrollTest, ADragMovesTheRowsAndTheListStopsAtItsEnds) {
  Fill(Tab::World, 40);
  Show(Tab::World);
  const UiRect board = Board(Tab::World);
  const Vector2 centre{board.x + board.width / 2, board.y + board.height / 2};
  const float before = ScreenRect(Row(Tab::World, 10)).y;
  Drag(centre, centre + Vector2{0, 200});
  test::RunFrames(engine_, 2);  // glide out
  const float moved = ScreenRect(Row(Tab::World, 10)).y - before;
  EXPECT_GT(moved, 150) << "the rows did not follow the drag";
  EXPECT_FALSE(Inside(ScreenRect(Row(Tab::World, 0)), board));

  // Far past the end: the list springs back with its last row at the board's lower edge.
  Drag(centre, centre + Vector2{0, 380});
  Drag(centre, centre + Vector2{0, 380});
  Drag(centre, centre + Vector2{0, 380});
  Drag(centre, centre + Vector2{0, 380});
  Drag(centre, centre + Vector2{0, 380});
  test::RunFrames(engine_, 3);
  const UiRect last = ScreenRect(Row(Tab::World, 39));
  EXPECT_TRUE(Inside(last, board));
  EXPECT_NEAR(last.y, board.y, 4);

  // Far past the start: back at the top.
  for (int i = 0; i < 8; ++i) Drag(centre, centre - Vector2{0, 380});
  test::RunFrames(engine_, 3);
  EXPECT_NEAR(Scroll(Tab::World).ContentPosition().y, 0, 0.5f);
  EXPECT_TRUE(Inside(ScreenRect(Row(Tab::World, 0)), board));
}

TEST_F(ResultsScrollTest, TheOwnRowShowsWhenItLiesBelowTheBoard) {
  const struct {
    int own;           // 1-based line of the player's row
    bool startsAtTop;  // whether the list needs no scrolling to show it
  } cases[] = {{30, false}, {40, false}, {3, true}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own);
    Fill(Tab::World, 40, c.own);
    Show(Tab::World);
    EXPECT_EQ(page_->OwnLine(Tab::World), c.own - 1);
    EXPECT_EQ(Scroll(Tab::World).ContentPosition().y == 0, c.startsAtTop);
    if (c.own == 0) continue;
    EXPECT_TRUE(Inside(ScreenRect(Row(Tab::World, c.own - 1)), Board(Tab::World)));
    test::RunFrames(engine_, 1);  // and it stays there: inside the list's range
    EXPECT_TRUE(Inside(ScreenRect(Row(Tab::World, c.own - 1)), Board(Tab::World)));
  }
}

TEST_F(ResultsScrollTest, ANewTabStartsAtTheTop) {
  Fill(Tab::World, 40);
  Fill(Tab::Country, 40);
  Show(Tab::World);
  const UiRect board = Board(Tab::World);
  Drag({board.x + board.width / 2, board.y + 40}, {board.x + board.width / 2, board.y + 300});
  test::RunFrames(engine_, 1);
  ASSERT_GT(Scroll(Tab::World).ContentPosition().y, 100);
  Show(Tab::Country);
  EXPECT_EQ(Scroll(Tab::Country).ContentPosition().y, 0);
  Show(Tab::World);
  EXPECT_EQ(Scroll(Tab::World).ContentPosition().y, 0);
  test::RunFrames(engine_, 1);
  EXPECT_EQ(Scroll(Tab::World).ContentPosition().y, 0) << "the old glide carried on";
  EXPECT_TRUE(Inside(ScreenRect(Row(Tab::World, 0)), board));
}

}  // namespace
}  // namespace zk

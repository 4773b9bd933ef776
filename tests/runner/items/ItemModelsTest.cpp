// The power-up models fit every figure of the shipped roster.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/ItemModels.h"
#include "content/characters/RosterData.h"
#include "content/characters/Rosters.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "store/ItemAddHero.h"

namespace zk::test {
namespace {

// Hangs the power-up models on roster figures through Modules::SetModelUseItem, then checks when a
// figure shows the board it carries. Both tests need only an Engine and the shipped roster, with
// no track or running game. An item's ItemAddHero lists its fittings by body code, and the fitting
// for a figure's body names the bone under which the model must end up.
TEST(ItemModels, EveryModelHangsOnItsBoneOfEveryFigure) {
  Engine engine;
  std::vector<std::string> errors;
  const RosterContent roster = RosterLoader::LoadFile(RosterLoader::DefaultPath(), errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  using ItemModels::Kind;
  for (Kind kind : {Kind::shoeLeft, Kind::shoeRight, Kind::magnet, Kind::rocket, Kind::cable}) {
    GameObject* item = engine.Instantiate(ItemModels::Prefab(kind, roster));
    ASSERT_NE(item, nullptr);
    const auto* setup = item->GetComponent<ItemAddHero>();
    ASSERT_NE(setup, nullptr);
    for (const CharacterDef& c : roster.characters) {
      SCOPED_TRACE(std::string(ItemModels::TemplateName(kind)) + " on " + c.id);
      GameObject* figure = engine.Instantiate(Rosters::CharacterPrefab(c));
      GameObject* model = Modules::SetModelUseItem(figure, c.body, item, "Worn", true);
      ASSERT_NE(model, nullptr) << "no fitting for body " << c.body;
      const SetupItemBody* fit = nullptr;
      // Looks up the expected fitting independently of the call under test; the !fit condition
      // keeps the first entry if a body code is listed twice.
      for (const SetupItemBody& f : setup->setupItem)
        if (f.codeBody == c.body && !fit) fit = &f;
      ASSERT_NE(fit, nullptr);
      EXPECT_EQ(model->transform.Parent()->gameObject().name, fit->nameBoneAdd);
      EXPECT_GT(model->transform.ChildCount(), 0) << "the model has parts";
      // "Worn" is the name given when the model was attached, and removal finds it by that name.
      // The item serves every figure in turn, while each figure is made fresh and destroyed.
      Modules::RemoveModelUseItem(figure, "Worn");
      engine.Destroy(figure);
    }
    // Only now, because setup points into the item and is read for each figure.
    engine.Destroy(item);
  }
}

TEST(ItemModels, AFigureCarriesABoardOnlyWithStockAndWhileNotRiding) {
  Engine engine;
  std::vector<std::string> errors;
  const RosterContent roster = RosterLoader::LoadFile(RosterLoader::DefaultPath(), errors);
  GameObject* figure = engine.Instantiate(Rosters::CharacterPrefab(roster.characters.front()));
  GameObject* board = engine.Instantiate(Rosters::HoverboardPrefab(roster.hoverboards.front(), roster));
  Transform* carried = figure->transform.FindDeep("MeshShowSkis");
  ASSERT_NE(carried, nullptr);
  struct Case {
    int stock;
    bool riding, shown;
  } cases[] = {{0, false, false}, {3, false, true}, {3, true, false}, {0, false, false}};
  // The cases run in order on one figure, so each also tests a change from the one before: the
  // board appears with stock, hides when riding starts, and stays hidden once the ride and the
  // stock are both gone.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stock << (c.riding ? " riding" : ""));
    Modules::totalSkis = c.stock;
    // Riding is expressed here by a model named "Skis" hanging on the figure; Modules::useSkis is
    // not touched.
    if (c.riding)
      ASSERT_NE(Modules::SetModelUseItem(figure, roster.characters.front().body, board, "Skis", true),
                nullptr);
    else
      Modules::RemoveModelUseItem(figure, "Skis");
    // The visibility is read after a few frames, which gives the figure's components time to react
    // to the new stock or model.
    for (int i = 0; i < 3; ++i) engine.Step(1.f / 60);
    EXPECT_EQ(carried->gameObject().ActiveSelf(), c.shown);
  }
}

}  // namespace
}  // namespace zk::test

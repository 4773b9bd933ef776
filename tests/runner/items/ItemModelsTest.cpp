// The power-up models fit every figure of the shipped roster.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/ItemModels.h"
#include "content/characters/RosterData.h"
#include "content/characters/Rosters.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "store/ItemAddHero.h"

namespace zk::test {
namespace {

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
      for (const SetupItemBody& f : setup->setupItem)
        if (f.codeBody == c.body && !fit) fit = &f;
      ASSERT_NE(fit, nullptr);
      EXPECT_EQ(model->transform.Parent()->gameObject().name, fit->nameBoneAdd);
      EXPECT_GT(model->transform.ChildCount(), 0) << "the model has parts";
      Modules::RemoveModelUseItem(figure, "Worn");
      engine.Destroy(figure);
    }
    engine.Destroy(item);
  }
}

}  // namespace
}  // namespace zk::test

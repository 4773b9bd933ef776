/*
 * Builds both pages on a reset game state and starts the shop, so that a derived test begins with
 * a page that has already run its first frames. The order in SetUp matters: the builders hand
 * their objects to Modules, and the page pointers are then looked up from there. A test for the
 * box page has to show and start that page itself.
 */
#pragma once
// The shop and box pages built alone in a bare engine, the shop open: buttons are
// pressed by calling their handlers, time passes in frames.

#include <gtest/gtest.h>

#include <string>

#include "content/BoxPage.h"
#include "content/ShopPage.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store/ButtonBuyItem.h"
#include "store/ButtonUpgradesItem.h"
#include "store/PageOpenMysteryBox.h"
#include "store/PageShopItems.h"
#include "support/FreshGameState.h"
#include "support/PlayerInput.h"

namespace zk::test {

class ShopPages : public ::testing::Test {
 protected:
  Engine engine;
  PageShopItems* shop = nullptr;
  PageOpenMysteryBox* box = nullptr;

  void SetUp() override {
    RestoreGameState();
    {
      // The scope ties the building to this engine and closes before a page is started or a frame
      // runs.
      Engine::BuildScope build(engine);
      Modules::containShopItem = BuildShopPage();
      Modules::containOpenBox = BuildBoxPage();
    }
    shop = SceneOps::PageBehaviour<PageShopItems>(Modules::containShopItem, "MainCamera");
    box = SceneOps::PageBehaviour<PageOpenMysteryBox>(Modules::containOpenBox, "MainCamera");
    ASSERT_TRUE(shop && box);
    SceneOps::Show(Modules::containShopItem, true);
    shop->CallStart();
    Run(kPlayerFrame);
  }

  void Run(float seconds) { RunFrames(engine, seconds); }

  // Searches beneath the shop page alone, so objects of the box page are not found.
  GameObject& Named(const std::string& name) const {
    Transform* t = Modules::containShopItem->transform.FindDeep(name);
    EXPECT_NE(t, nullptr) << name;
    return t->gameObject();
  }
  // The code is the number that ends the object's name, so 2 gives ButtonUpgrade2.
  ButtonUpgradesItem& UpgradeButton(int code) const {
    return *Named("ButtonUpgrade" + std::to_string(code)).GetComponent<ButtonUpgradesItem>();
  }
  ButtonBuyItem& BuyButton(int code) const {
    return *Named("ButtonBuy" + std::to_string(code)).GetComponent<ButtonBuyItem>();
  }
  static std::string TextOf(const Ref<GameObject>& label) { return SceneOps::GetText(label); }
  static Color ColorOf(const Ref<GameObject>& label) { return label->GetComponent<Text>()->GetColor(); }
  static std::string Saved(const std::string& key) { return SaveLoadData::LoadData(key, true); }
};

}  // namespace zk::test

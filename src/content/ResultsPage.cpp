/*
 * Builds the results screen as one tree: a container holding a camera, which carries
 * PageAchievement, and a canvas with counters, figures, four tabs and three buttons for leaving.
 * The page component is made before the canvas because the buttons take it as the target of the
 * methods they name, and its fields are filled as the parts appear. Three tabs get a scrolling
 * list, a hidden template and a loading panel, while the friend tab gets a single row. The tab
 * marks are wired after the loop, since they need the finished lists and buttons.
 */
#include "content/ResultsPage.h"

#include <string>

#include "content/Pictures.h"
#include "content/ResultsTabMarks.h"
#include "content/UiKit.h"
#include "core/EffectUpScore.h"
#include "i18n/AllLanguages.h"
#include "i18n/TextLoading.h"
#include "online/ListScroll.h"
#include "online/PageAchievement.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {

using namespace UiKit;
using Tab = PageAchievement::Tab;

const std::string& En(const Texts& texts) { return texts.front(); }

// Shared by the list parents, their templates and the board, which adds 10 by 20 around them. The
// row width of 450 is set separately in Row and has to stay within it.
constexpr Vector2 kListSize{460, 300};
constexpr Color kRowText = Color(0.12f, 0.14f, 0.25f, 1);

/// One leaderboard row: background image, avatar, rank, name and score.
GameObject& Row(const std::string& name, Transform* parent) {
  // From the left edge, the index takes 8 to 38, the avatar 40 to 76 and the name 90 to 300; the
  // score, placed from the right, takes 320 to 440 of the 450.
  Image& row = Panel(name, parent, Anchor::Top, {0, -22}, {450, 42}, Color::White());
  Panel("Avatar", &row.transform(), Anchor::Left, {40, 0}, {36, 36}, Color::White(),
        Picture::Solid("AvatarNone", 4, 4, Color::FromBytes(190, 196, 214)));
  Label("Index", &row.transform(), Anchor::Left, {8, 0}, {30, 36}, "1", 20, kRowText);
  // Names come from other players: shown as typed, never read as colour marks.
  Label("Name", &row.transform(), Anchor::Left, {90, 0}, {210, 36}, "", 20, kRowText, true)
      .SetSupportRichText(false);
  Label("Score", &row.transform(), Anchor::Right, {-10, 0}, {120, 36}, "0", 20, kRowText);
  return row.gameObject();
}

/// A tab's list template: a panel whose "Content" holds the one "Item".
GameObject* ListPanel(const std::string& name) {
  // Built without a parent, because this is the source for a prefab and the copy gets its parent
  // from Instantiate.
  RectTransform& panel = Element(name, nullptr, Anchor::Top, {0, 0}, {kListSize.x, 40});
  RectTransform& content = Element("Content", &panel.transform(), Anchor::Top, {0, 0}, {kListSize.x, 40});
  Row("Item", &content.transform());
  return &panel.gameObject();
}

}  // namespace

Ref<GameObject> BuildResultsPage() {
  GameObject* container = GameObject::Create("containAchievement");
  GameObject* cam = GameObject::Create("MainCamera", &container->transform);
  // The camera looks along +z at the character, who turns towards it.
  cam->transform.SetPosition({0, 1.0f, -10.0f});
  cam->transform.SetEulerAngles({8, 0, 0});
  Camera* lens = cam->AddComponent<Camera>();
  lens->clearFlags = CameraClear::SolidColor;
  lens->backgroundColor = Color::FromBytes(20, 60, 110);
  lens->fieldOfView = 50;
  lens->depth = 5;
  auto* page = cam->AddComponent<PageAchievement>();
  page->listRow = MakePrefab("Item", [] { return &Row("Item", nullptr); });
  // The page component sits on the camera, a child of the container, so it is handed the container
  // to reach the whole screen.
  page->container = container;
  page->pointShowHero = {1.6f, 0.6f, 0};
  page->scaleShowHero = {1, 1, 1};

  GameObject& canvas = CanvasRoot("Canvas", &container->transform, 5);
  Transform* root = &canvas.transform;

  // Counters along the top.
  Image& keys = Panel("parentKey", root, Anchor::TopLeft, {16, -16}, {120, 44}, Palette::kPanel);
  Panel("IconKey", &keys.transform(), Anchor::Left, {6, 0}, {32, 32}, Color::White(), Pictures::Key(64));
  page->textKey =
      &Label("textKey", &keys.transform(), Anchor::Right, {-10, 0}, {70, 40}, "0", 24).gameObject();
  Image& coins = Panel("parentCoin", root, Anchor::TopRight, {-16, -16}, {140, 44}, Palette::kPanel);
  Panel("IconCoin", &coins.transform(), Anchor::Left, {6, 0}, {32, 32}, Palette::kAccent);
  page->textCoin =
      &Label("textCoin", &coins.transform(), Anchor::Right, {-10, 0}, {90, 40}, "0", 24).gameObject();

  // The run's (or the best) score and coins, counting up.
  page->textScore = &Label("textScore", root, Anchor::TopLeft, {20, -80}, {200, 36},
                           En(AllLanguages::topScore), 26, Palette::kAccent)
                         .gameObject();
  Text& high = Label("textHighScore", root, Anchor::TopLeft, {20, -120}, {220, 60}, "0", 48, Color::White());
  high.gameObject().AddComponent<EffectUpScore>();
  page->textHighScore = &high.gameObject();
  Text& highCoin =
      Label("textHighCoin", root, Anchor::TopLeft, {20, -175}, {220, 44}, "0", 34, Palette::kAccent);
  highCoin.gameObject().AddComponent<EffectUpScore>();
  page->textHighCoin = &highCoin.gameObject();

  // The double-coins offer under the figures.
  Button& twice = MakeButton("doubleCoin", root, Anchor::TopLeft, {20, -230}, {200, 56}, Color::White(),
                             En(AllLanguages::topDoubleCoin), page, "DoubleCoins", 22);
  page->doubleCoin = &twice.gameObject();
  // The caption is a child that MakeButton names "Text"; if it is not found, the field keeps its
  // initial value.
  if (Transform* label = twice.transform().Find("Text")) page->textDoubleCoin = &label->gameObject();

  // Tabs, each with its list parent and loading panel.
  const struct {
    Tab tab;
    const char* button;
    const char* parent;
    const char* method;
    // A pointer, so the table refers to the shared text sets instead of copying them.
    const Texts* text;
  } tabs[] = {
      {Tab::Friend, "ButtonTopFacebook", "parentListFriend", "ButtonTopFacebookClick",
       &AllLanguages::topTopFriend},
      {Tab::Country, "ButtonTopCountry", "parentListCountry", "ButtonTopCountryClick",
       &AllLanguages::topTopCountry},
      {Tab::World, "ButtonTopWorld", "parentListWorld", "ButtonTopWorldClick", &AllLanguages::topTopWorld},
      {Tab::Multiplayer, "ButtonTopMultiplayer", "parentListMultiplayer", "ButtonTopMultiplayerClick",
       &AllLanguages::topTopMultiplayer},
  };
  // The board starts 90 above the bottom and is 320 high, so it ends at 410, leaving 10 below the
  // tab buttons at 420.
  Image& board =
      Panel("Board", root, Anchor::Bottom, {0, 90}, {kListSize.x + 10, kListSize.y + 20}, Palette::kPanel);
  int column = 0;
  for (const auto& t : tabs) {
    // The columns land at -172.5, -57.5, 57.5 and 172.5, symmetric about the middle. A step of 115
    // with buttons 110 wide leaves a gap of 5.
    Button& button = MakeButton(t.button, root, Anchor::Bottom, {-172.5f + 115.f * column++, 420}, {110, 44},
                                Palette::kPanelLight, En(*t.text), page, t.method, 16);
    if (Transform* label = button.transform().Find("Text")) page->textTop[t.tab] = &label->gameObject();
    RectTransform& parent = Element(t.parent, &board.transform(), Anchor::Center, {0, 0}, kListSize);
    page->parentList[t.tab] = &parent.gameObject();
    // Half the list height, 150, is the upper edge when counted from the centre of the list.
    page->pointList[t.tab] = {0, kListSize.y / 2, 0};
    // No listTemp, panelLoading or textLoading entry is filled for this tab, so code that uses
    // those by tab has to allow for it.
    if (t.tab == Tab::Friend) {
      // The friend tab shows the player's own row; only its score changes.
      GameObject& mine = Row("ItemFriend", &parent.transform());
      if (Transform* name = mine.transform.Find("Name")) page->textNoName = &name->gameObject();
      if (Transform* score = mine.transform.Find("Score")) page->fbScore = &score->gameObject();
    } else {
      // The list scrolls inside its board.
      MakeScrollableList(parent.gameObject());
      // Copies come from templates, so the list and its rows are built as runs of one.
      const std::string name = std::string("listTemp") + (t.parent + 10);
      // The builder holds its own copy of name, so it does not depend on this loop's local string.
      GameObject* temp = Engine::Current().Instantiate(MakePrefab(name, [name] { return ListPanel(name); }),
                                                       &parent.transform());
      temp->SetActive(false);
      page->listTemp[t.tab] = temp;
      Image& loading =
          Panel("panelLoading", &parent.transform(), Anchor::Center, {0, 0}, {300, 60}, Palette::kPanel);
      Text& label = Label("textLoading", &loading.transform(), Anchor::Center, {0, 0}, {280, 50},
                          En(AllLanguages::topLoading), 26);
      auto* dots = loading.gameObject().AddComponent<TextLoading>();
      // Here the component sits on the loading panel and drives the label inside it.
      dots->textLoading = &label.gameObject();
      dots->originText = En(AllLanguages::topLoading);
      page->panelLoading[t.tab] = &loading.gameObject();
      page->textLoading[t.tab] = &label.gameObject();
      parent.gameObject().SetActive(false);  // the friend tab shows first
    }
  }
  // Which tab is on screen, and whose country the country list is.
  auto* marks = board.gameObject().AddComponent<ResultsTabMarks>();
  // Lists are taken by Tab value but buttons by position in the table, so the table must stay in
  // the order of the Tab values and have at least kTabs entries.
  for (int i = 0; i < ResultsTabMarks::kTabs; ++i) {
    marks->lists[i] = page->parentList[i];
    if (Transform* b = root->Find(tabs[i].button)) marks->buttons[i] = b->gameObject().GetComponent<Image>();
  }
  Image& badge =
      Panel("CountryBadge", &board.transform(), Anchor::TopRight, {-12, -4}, {64, 26}, Palette::kAccent);
  // The badge overlaps the corner of the lists, so its image is kept from taking their pointer
  // hits.
  badge.raycastTarget = false;
  marks->countryLabel =
      &Label("textCountryCode", &badge.transform(), Anchor::Center, {0, 0}, {60, 24}, "", 18, Palette::kPanel)
           .gameObject();
  marks->countryBadge = &badge.gameObject();
  // Hidden at first, while its label is still empty.
  badge.gameObject().SetActive(false);

  // The way on, drawn over a long list.
  const struct {
    const char* name;
    float x;
    Color color;
    const Texts* text;
    const char* method;
  } nav[] = {{"ButtonGoHome", -155, Palette::kBlue, &AllLanguages::playGoHome, "ButtonGoHomeClick"},
             {"ButtonPlay", 0, Palette::kGreen, &AllLanguages::menuPlay, "ButtonPlayClick"},
             {"ButtonShop", 155, Palette::kPink, &AllLanguages::menuShop, "ButtonShopClick"}};
  for (const auto& b : nav) {
    // Centres 155 apart with a width of 145 leave gaps of 10. The buttons end 20 + 56 = 76 above
    // the bottom, under the board's lower edge at 90.
    Button& button = MakeButton(b.name, root, Anchor::Bottom, {b.x, 20}, {145, 56}, b.color, En(*b.text),
                                page, b.method, 24);
    // The std::string makes this compare the letters; comparing two char pointers would compare
    // addresses.
    if (std::string(b.name) == "ButtonPlay")
      if (Transform* label = button.transform().Find("Text")) page->textPlay = &label->gameObject();
  }

  // Switched off once the tree is complete, so the caller has to activate the container to show
  // the page.
  container->SetActive(false);
  return container;
}

}  // namespace zk

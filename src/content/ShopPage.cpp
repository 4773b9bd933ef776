/*
 * Builds the shop page as one hidden object tree: a camera that carries the page behaviour, and a
 * canvas with a header, two tab panels and the buttons that lead on. The goods panel stacks
 * entries that can open, followed by the coin and key totals; the upgrades panel places its
 * entries at fixed steps. The helpers write the labels they create into the page's fields and give
 * the buy buttons their item code and the labels they work with. The order of building matters:
 * the coin label must exist before any buy button copies it, and the tab buttons come after the
 * panels so that they draw over the markers.
 */
#include "content/ShopPage.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/Pictures.h"
#include "content/UiKit.h"
#include "core/EffectUpScore.h"
#include "i18n/AllLanguages.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store/ButtonBuyItem.h"
#include "store/ButtonDownItem.h"
#include "store/ButtonUpgradesItem.h"
#include "store/BuyItemController.h"
#include "store/PageShopItems.h"
#include "store/UpgradesController.h"

namespace zk {

namespace {

using namespace UiKit;

// Returns a reference to the first entry, which serves as the starting caption; the table must not
// be empty.
const std::string& En(const Texts& texts) { return texts.front(); }

constexpr Color kEntry = Color(0.13f, 0.16f, 0.32f, 0.96f);
constexpr Color kNoteText = Color(0.78f, 0.82f, 0.95f, 1);
constexpr Color kBarBack = Color(0.22f, 0.26f, 0.44f, 1);
constexpr Color kNotch = Color(0.09f, 0.11f, 0.22f, 1);
// Both tab panels start here, 8 below the tab buttons, which run from -116 to -168.
constexpr float kContentTop = -176;

/// Two tanks with flames under them.
PictureRef Jetpack(int size) {
  auto p = std::make_shared<Picture>();
  p->name = "Jetpack";
  p->width = p->height = size;
  // All bytes start at zero, so a pixel that belongs to neither a tank nor a flame stays
  // transparent.
  p->rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
  // The shapes are described on a grid of 96 by 96 and k is the number of pixels per grid unit, so
  // the drawing keeps its proportions at other sizes.
  const float k = static_cast<float>(size) / 96;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The centre of the pixel in grid units. At size 48, k is 0.5 and pixel 0 maps to 0.5 / 0.5
      // = 1.
      const float fx = (static_cast<float>(x) + 0.5f) / k, fy = (static_cast<float>(y) + 0.5f) / k;
      // The tanks are centred on 32 and 64 with a half width of 12, so they cover 20 to 44 and 52
      // to 76 and do not overlap.
      for (float cx : {32.f, 64.f}) {
        const float dx = std::fabs(fx - cx);
        // A tank: a column with a round top.
        const bool tank = (fy >= 22 && fy <= 62 && dx <= 12) || std::hypot(fx - cx, fy - 22) <= 12;
        // Its flame narrows downwards.
        const bool flame = fy > 62 && fy < 88 && dx <= 10 * (88 - fy) / 26;
        // The flame's half width falls from about 10 just under the tank to 0 at 88; at 75 it is
        // 10 * 13 / 26 = 5. Its upper part, above 72, is yellow and the rest orange.
        if (tank)
          p->SetPixel(x, y, Color::White());
        else if (flame)
          p->SetPixel(x, y, fy < 72 ? Color(1, 0.92f, 0.4f, 1) : Color(1, 0.55f, 0.1f, 1));
      }
    }
  return p;
}

// Hands back the label it was given, so the call can be wrapped around the creation of a label.
Text& Left(Text& label) {
  label.SetAlignment(TextAnchor::MiddleLeft);
  return label;
}

/// A round badge with a picture, or with a short text when there is none.
void Badge(Transform* parent, Vector2 offset, Color color, PictureRef icon, const char* glyph) {
  Image& disc = Panel("Icon", parent, Anchor::Left, offset, {60, 60}, color, Pictures::Disc(96));
  disc.raycastTarget = false;
  // The picture wins when there is one, and the glyph is then not read, so callers may pass null
  // for it. Without a picture the glyph has to be real text.
  if (icon) {
    Panel("Picture", &disc.transform(), Anchor::Center, {0, 0}, {42, 42}, Color::White(), icon)
        .raycastTarget = false;
  } else {
    Label("Glyph", &disc.transform(), Anchor::Center, {0, 0}, {56, 50}, glyph, 26, Color::White())
        .raycastTarget = false;
  }
}

/// A green buy button: "BUY" over the price with a coin. Returns the button; the
/// price label is "TextCost".
Button& BuyButton(const std::string& name, Transform* parent, Vector2 offset, const std::string& price,
                  PageShopItems& page) {
  // Made without a caption, a target or a method. The component that handles the click can be
  // added only once the button exists, so the caller does that and attaches the listener itself.
  Button& b =
      MakeButton(name, parent, Anchor::Right, offset, {112, 64}, Palette::kGreen, "", nullptr, "", 20);
  Text& label = Label("TextBuy", &b.transform(), Anchor::Top, {0, -4}, {104, 28},
                      En(AllLanguages::shopButtonBuy), 20, Color::White());
  label.SetBestFit(true, 10, 20);
  label.raycastTarget = false;
  // The page collects the "BUY" captions of goods and upgrades alike in this list, since they have
  // no fields of their own.
  page.textBuy.push_back(&label.gameObject());
  Panel("IconCoin", &b.transform(), Anchor::Bottom, {-34, 8}, {24, 24}, Color::White(), Pictures::Coin(48))
      .raycastTarget = false;
  // Callers find this label again by its name and use the result unchecked, so the name must stay
  // the same here and there.
  Text& cost = Label("TextCost", &b.transform(), Anchor::Bottom, {14, 4}, {76, 30}, price, 20,
                     Color(0.1f, 0.2f, 0.1f, 1));
  cost.raycastTarget = false;
  return b;
}

// Heights of a goods entry in its two states. The description starts at 86, just below the closed
// height, and ends at 136, inside the open one.
constexpr float kGoodsClosed = 84, kGoodsOpen = 144;

/// The description of a goods entry shows while the entry stands open: closed, it
/// would lie over the entry below.
class GoodsDetail : public Behaviour {
 public:
  ZK_BEHAVIOUR(GoodsDetail)
  Ref<LayoutElement> layout;
  // This behaviour sits on the entry and not on the description, so switching the description off
  // does not switch off the check that has to bring it back.
  Ref<GameObject> detail;

 protected:
  void Update() override {
    const LayoutElement* l = layout;
    // The limit is 144 - 8 = 136, exactly where the description ends (86 + 50). While an entry
    // grows, the text appears once it fits, and while it shrinks, the text goes as soon as it no
    // longer does. A missing layout counts as closed.
    const bool open = l && l->preferredHeight >= kGoodsOpen - 8;
    // The state is set only when it differs, so the object is not switched again on every update.
    if (GameObject* d = detail; d && d->ActiveSelf() != open) d->SetActive(open);
  }
};

/// One goods entry of the list: badge, title, total line and buy button; a tap on
/// its header opens it to show the description.
void GoodsEntry(PageShopItems& page, Transform* list, int code, const std::string& price, PictureRef icon,
                const char* glyph, Color badge, Ref<GameObject>& title, Ref<GameObject>& note,
                const Texts& titleText, const Texts& noteText) {
  // The offset is zero because the list's stack places the entries; the preferred height set below
  // is what tells it how much room this one takes.
  Image& entry = Panel("Item" + std::to_string(code), list, Anchor::Top, {0, 0}, {456, kGoodsClosed}, kEntry);
  auto* layout = entry.gameObject().AddComponent<LayoutElement>();
  layout->preferredHeight = kGoodsClosed;
  Transform* e = &entry.transform();
  // The header: the whole closed entry, under the buy button.
  RectTransform& all = Element("AllElements", e, Anchor::Top, {0, 0}, {456, kGoodsClosed});
  // Fully transparent, yet it still takes taps. It keeps the closed height of 84 when the entry
  // opens, so the description area below it is not part of the tap target.
  Image& header = Panel("ButDown", &all.transform(), Anchor::Stretch, {0, 0}, {}, Color(0, 0, 0, 0),
                        Picture::Solid("Clear", 4, 4, Color::White()));
  auto* down = header.gameObject().AddComponent<ButtonDownItem>();
  down->listItems = &list->gameObject();
  // These limits must match the check in GoodsDetail: with an open height below 136 the
  // description would never show.
  down->minHeightItem = kGoodsClosed;
  down->maxHeightItem = kGoodsOpen;
  header.gameObject().AddComponent<Button>()->onClick.AddListener(down, "ButtonClick");
  // Pinned to the top, unlike the discs made by Badge, which sit at mid height and would move down
  // as the entry grows. The 12 centres it in the closed entry: 12 + 60 + 12 = 84.
  Image& disc = Panel("Icon", e, Anchor::TopLeft, {10, -12}, {60, 60}, badge, Pictures::Disc(96));
  disc.raycastTarget = false;
  if (icon)
    Panel("Picture", &disc.transform(), Anchor::Center, {0, 0}, {42, 42}, Color::White(), icon)
        .raycastTarget = false;
  else
    Label("Glyph", &disc.transform(), Anchor::Center, {0, 0}, {56, 50}, glyph, 26, Color::White())
        .raycastTarget = false;
  Text& name =
      Left(Label("TextTitle", e, Anchor::TopLeft, {80, -10}, {240, 30}, En(titleText), 22, Palette::kAccent));
  // The texts lie over the header, so they must let taps through for the entry to open.
  name.raycastTarget = false;
  // Title and note are references to fields of the page, so these assignments fill in the page
  // itself.
  title = &name.gameObject();
  Text& total =
      Left(Label("TextTotal", e, Anchor::TopLeft, {80, -46}, {240, 24}, "", 16, Color::White(), true));
  total.raycastTarget = false;
  Text& detail =
      Left(Label("TextNote", e, Anchor::TopLeft, {16, -86}, {420, 50}, En(noteText), 15, kNoteText, true));
  detail.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  detail.SetBestFit(true, 10, 15);
  detail.raycastTarget = false;
  // Hidden from the start, to match the closed height the entry begins with.
  detail.gameObject().SetActive(false);
  note = &detail.gameObject();
  auto* shows = entry.gameObject().AddComponent<GoodsDetail>();
  shows->layout = layout;
  shows->detail = &detail.gameObject();
  // The controller and the buy button must get the same code, and they share one label: the total
  // line is also where the button has its note.
  auto* controller = entry.gameObject().AddComponent<BuyItemController>();
  controller->codeItem = code;
  controller->textTotal = &total.gameObject();
  page.listSingleItems.push_back(&entry.gameObject());
  Button& b = BuyButton("ButtonBuy" + std::to_string(code), e, {-10, -10}, price, page);
  // BuyButton ties the button to the middle of the right edge, where it would slide down in an
  // open entry. This ties it to the top right corner instead, centred in the closed height: 10 +
  // 64 + 10 = 84.
  b.gameObject().GetComponent<RectTransform>()->Set({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {112, 64});
  auto* buy = b.gameObject().AddComponent<ButtonBuyItem>();
  buy->codeItem = code;
  buy->textCost = &b.transform().Find("TextCost")->gameObject();
  buy->textNote = &total.gameObject();
  // Copied now, so the page's coin label has to be created before the first entry.
  buy->textCoin = page.textCoin;
  b.onClick.AddListener(buy, "ButtonClick");
}

/// A half-width box of the coin or key section: its title and total line only.
void TotalBox(PageShopItems& page, Transform* parent, Vector2 offset, int code, PictureRef icon,
              Ref<GameObject>& title, const Texts& titleText) {
  // With offsets of -117 and 117 and a width of 222, two boxes cover -228 to -6 and 6 to 228,
  // which fills the width of 456 with a gap of 12.
  Image& box = Panel("Item" + std::to_string(code), parent, Anchor::Top, offset, {222, 64}, kEntry);
  Panel("Icon", &box.transform(), Anchor::Left, {10, 0}, {40, 40}, Color::White(), icon).raycastTarget =
      false;
  title = &Label("TextTitle", &box.transform(), Anchor::TopLeft, {58, -4}, {160, 28}, En(titleText), 18,
                 Palette::kAccent)
               .gameObject();
  Text& total = Label("TextTotal", &box.transform(), Anchor::BottomLeft, {58, 4}, {160, 26}, "", 17,
                      Color::White(), true);
  auto* controller = box.gameObject().AddComponent<BuyItemController>();
  controller->codeItem = code;
  controller->textTotal = &total.gameObject();
  // Totals are added after the goods, so the list holds the codes in the order 2, 3, 4, 5, 0, 1; a
  // position in it is not an item code.
  page.listSingleItems.push_back(&box.gameObject());
}

/// The ten notches over a level bar.
void Notches(Transform* bar, float width) {
  // Nine marks divide the bar into ten parts. The 1 taken off centres a mark of width 2 on its
  // point: for a width of 220 the first covers 21 to 23, around 22.
  for (int i = 1; i < 10; ++i)
    Panel("Notch" + std::to_string(i), bar, Anchor::Left, {width * static_cast<float>(i) / 10 - 1, 0},
          {2, 14}, kNotch, Picture::Solid("White", 2, 2, Color::White()))
        .raycastTarget = false;
}

/// One upgrade entry (UpgradesController) with its level bar, message line and,
/// two levels below it, its buy button.
void UpgradeEntry(PageShopItems& page, Transform* parent, float y, int code, const char* name,
                  PictureRef icon, const char* glyph, Color badge, Ref<GameObject>& title,
                  Ref<GameObject>& note, const Texts& titleText) {
  Image& entry = Panel(name, parent, Anchor::Top, {0, y}, {456, 80}, kEntry);
  Transform* e = &entry.transform();
  Badge(e, {10, 0}, badge, icon, glyph);
  title =
      &Left(Label("TextTitle", e, Anchor::TopLeft, {80, -4}, {240, 28}, En(titleText), 20, Palette::kAccent))
           .gameObject();
  // The note is put together from a shared phrase and the item's title, so both parts are needed
  // again whenever this text is rebuilt.
  Text& detail = Left(Label("TextNote", e, Anchor::TopLeft, {80, -30}, {250, 22},
                            En(AllLanguages::shopDetailUpgrades) + " " + En(titleText), 13, kNoteText, true));
  note = &detail.gameObject();
  constexpr float kBar = 220;
  // The back is 4 larger than the fill in both directions, which leaves an edge of 2 around it.
  Image& back = Panel("ProgressBack", e, Anchor::BottomLeft, {80, 10}, {kBar + 4, 18}, kBarBack,
                      Picture::Solid("White", 2, 2, Color::White()));
  back.raycastTarget = false;
  Image& fill = Panel("ProgressBox", &back.transform(), Anchor::Left, {2, 0}, {kBar, 14}, Palette::kGreen,
                      Picture::Solid("White", 2, 2, Color::White()));
  // As a filled picture the bar shows its level by the share that is drawn, so its size stays at
  // the full 220 for every level.
  fill.SetType(ImageType::Filled);
  fill.SetFillMethod(FillMethod::Horizontal);
  fill.raycastTarget = false;
  // Added after the fill, so the notches draw over it and stay visible on a full bar.
  Notches(&back.transform(), kBar);
  Text& message =
      Left(Label("TextMessage", e, Anchor::BottomLeft, {80, 4}, {240, 28}, "", 18, Color::White(), true));
  message.raycastTarget = false;
  // The message takes the same place as the bar, so it starts hidden and the two are meant to show
  // in turn.
  message.gameObject().SetActive(false);
  auto* controller = entry.gameObject().AddComponent<UpgradesController>();
  controller->codeItem = code;
  RectTransform& holder = Element("BuyHolder", e, Anchor::Right, {-10, 0}, {112, 64});
  Button& b = BuyButton("ButtonUpgrade" + std::to_string(code), &holder.transform(), {0, 0}, "500", page);
  controller->textCost = &b.transform().Find("TextCost")->gameObject();
  controller->textNote = &message.gameObject();
  // The bar's fill is the inner picture; the object hidden during a message is the whole bar.
  controller->progressBox = &fill.gameObject();
  auto* buy = b.gameObject().AddComponent<ButtonUpgradesItem>();
  buy->codeItem = code;
  buy->progressBox = &back.gameObject();
  // The controller and the button work on the same price and message labels; giving one of them
  // another label would let the two drift apart.
  buy->textCost = controller->textCost;
  buy->textNote = &message.gameObject();
  buy->textCoin = page.textCoin;
  b.onClick.AddListener(buy, "ButtonClick");
}

/// A tab button. Each tab's panel carries the marker of its own button, so the tab
/// shown is always the one marked.
Button& TabButton(const char* name, Transform* root, float x, const Texts& text, PageShopItems& page,
                  const char* method, Ref<GameObject>& label) {
  Button& b = MakeButton(name, root, Anchor::Top, {x, -116}, {226, 52}, Palette::kPanelLight, En(text), &page,
                         method, 22);
  // The caption goes into the page's field, so the page can reach it apart from the button.
  label = &b.transform().Find("Text")->gameObject();
  return b;
}

// The marker hangs above its panel and comes and goes with it. From the panel's top at -176 it
// reaches up to -112 and down to -174, so it stands out 4 above the tab button, 6 below it and 5
// on either side.
void TabMarker(Transform* panel, float x) {
  // A yellow frame showing around the tab button drawn over it.
  Panel("TabMarker", panel, Anchor::Top, {x, 64}, {236, 62}, Palette::kAccent).raycastTarget = false;
}

}  // namespace

Ref<GameObject> BuildShopPage() {
  GameObject* container = GameObject::Create("containShopItem");
  GameObject* cam = GameObject::Create("MainCamera", &container->transform);
  // The page's own view: the canvas draws over its clear colour.
  Camera* lens = cam->AddComponent<Camera>();
  lens->clearFlags = CameraClear::SolidColor;
  lens->backgroundColor = Color::FromBytes(12, 18, 44);
  lens->depth = 5;
  auto* page = cam->AddComponent<PageShopItems>();

  GameObject& canvas = CanvasRoot("Canvas", &container->transform, 5);
  Transform* root = &canvas.transform;
  const Color top = Color::FromBytes(24, 40, 96), bottom = Color::FromBytes(12, 18, 44);
  Panel("Background", root, Anchor::Stretch, {0, 0}, {}, Color::White(),
        Pictures::VerticalGradient(8, 64, top, bottom))
      .raycastTarget = false;

  // Header: best score in the middle, coins and keys on the sides.
  Panel("Header", root, Anchor::Top, {0, 0}, {480, 86}, Color(0.04f, 0.05f, 0.12f, 0.8f),
        Picture::Solid("White", 2, 2, Color::White()))
      .raycastTarget = false;
  Image& coins = Panel("parentCoin", root, Anchor::TopLeft, {12, -18}, {140, 48}, Palette::kPanel);
  Panel("IconCoin", &coins.transform(), Anchor::Left, {6, 0}, {36, 36}, Color::White(), Pictures::Coin(64));
  // Must stay ahead of the entries below, whose buy buttons take a copy of this reference.
  page->textCoin =
      &Label("textCoin", &coins.transform(), Anchor::Right, {-8, 0}, {94, 40}, "0", 24).gameObject();
  Image& keys = Panel("parentKey", root, Anchor::TopRight, {-12, -18}, {120, 48}, Palette::kPanel);
  Panel("IconKey", &keys.transform(), Anchor::Left, {6, 0}, {36, 36}, Color::White(), Pictures::Key(64));
  page->textKey =
      &Label("textKey", &keys.transform(), Anchor::Right, {-8, 0}, {74, 40}, "0", 24).gameObject();
  Label("TextBest", root, Anchor::Top, {0, -10}, {160, 24}, En(AllLanguages::topScore), 16, kNoteText);
  Text& best = Label("textHighScore", root, Anchor::Top, {0, -32}, {170, 44}, "0", 32, Palette::kAccent);
  best.gameObject().AddComponent<EffectUpScore>();
  page->textHighScore = &best.gameObject();

  // Goods tab.
  RectTransform& goods = Element("panelBuyItem", root, Anchor::Top, {0, kContentTop}, {480, 560});
  page->panelBuyItem = &goods.gameObject();
  Transform* g = &goods.transform();
  TabMarker(g, -117);
  page->textBuyItemB =
      &Left(Label("TextTitle", g, Anchor::Top, {0, -2}, {440, 28}, En(AllLanguages::shopBuyItem), 20))
           .gameObject();
  // Shares one line with the title before it: that one is aligned left and this one right, so long
  // texts could meet in the middle.
  Text& single = Label("TextSingleUse", g, Anchor::Top, {0, -2}, {456, 28}, En(AllLanguages::shopSingleUse),
                       15, kNoteText);
  single.SetAlignment(TextAnchor::MiddleRight);
  page->textSingleUse = &single.gameObject();
  using L = AllLanguages;
  // The goods list: entries stacked from the top, one open at a time.
  RectTransform& list = Element("listItems", g, Anchor::Top, {0, -34}, {456, 520});
  auto* stack = list.gameObject().AddComponent<VerticalLayoutGroup>();
  stack->spacing = 6;
  Transform* l = &list.transform();
  GoodsEntry(*page, l, 2, "300", Pictures::Hoverboard(96), nullptr, Palette::kBlue, page->textHoverboard,
             page->textHoverboardNote, L::shopHoverboard, L::shopDetailHoverboard);
  GoodsEntry(*page, l, 3, "500", nullptr, "?", Color::FromBytes(180, 110, 30), page->textChestBox,
             page->textChestBoxNote, L::shopChestBox, L::shopDetailChestbox);
  GoodsEntry(*page, l, 4, "2000", Pictures::Boost(96), nullptr, Palette::kPink, page->textHeadStart,
             page->textHeadStartNote, L::shopHeadStart, L::shopDetailHeadstart);
  GoodsEntry(*page, l, 5, "3000", nullptr, "x2", Palette::kGreen, page->textScoreBooster,
             page->textScoreBoosterNote, L::shopScoreBooster, L::shopDetailScoreBooster);
  // The coin and key totals follow the list, whichever entry stands open.
  RectTransform& totals = Element("Totals", l, Anchor::Top, {0, 0}, {456, 70});
  // The totals row needs a height of its own for the stack; 70 is the box height of 64 plus the
  // offset of 6.
  totals.gameObject().AddComponent<LayoutElement>()->preferredHeight = 70;
  TotalBox(*page, &totals.transform(), {-117, -6}, 0, Pictures::Coin(64), page->textBuyCoins, L::shopBuyCoin);
  TotalBox(*page, &totals.transform(), {117, -6}, 1, Pictures::Key(64), page->textBuyKeys, L::shopBuyKey);

  // Upgrades tab.
  RectTransform& upgrades = Element("panelUpgrades", root, Anchor::Top, {0, kContentTop}, {480, 560});
  page->panelUpgrades = &upgrades.gameObject();
  Transform* u = &upgrades.transform();
  TabMarker(u, 117);
  page->textUpgradeB =
      &Left(Label("TextTitle", u, Anchor::Top, {0, -2}, {440, 28}, En(L::shopUpgrades), 20)).gameObject();
  // The position of a row is its upgrade code. Title and note are pointers to the page's fields,
  // which the loop passes on to be filled. The table must have at least kUpgrades rows, so raising
  // that number calls for a new row here.
  const struct {
    const char* name;
    PictureRef icon;
    const char* glyph;
    Color badge;
    Ref<GameObject>* title;
    Ref<GameObject>* note;
    const Texts* text;
  } rows[] = {
      {"UpgradeJetpack", Jetpack(96), nullptr, Palette::kRed, &page->textJetpack, &page->textJetpackNote,
       &L::shopJetpack},
      {"UpgradeSneaker", nullptr, ">>", Palette::kGreen, &page->textSuperSneaker, &page->textSuperSneakerNote,
       &L::shopSneaker},
      {"UpgradeMagnet", Pictures::Ring(96, 16), nullptr, Palette::kRed, &page->textMagnet,
       &page->textMagnetNote, &L::shopCoinMagnet},
      {"UpgradeMultiplier", nullptr, "2x", Color::FromBytes(200, 150, 20), &page->textMultiplier,
       &page->textMultiplierNote, &L::shop2xMultiplier},
      {"UpgradeHoverbike", Pictures::Boost(96), nullptr, Palette::kPink, &page->textHoverbike,
       &page->textHoverbikeNote, &L::shopHoverbike},
      {"UpgradeHoverboard", Pictures::Hoverboard(96), nullptr, Palette::kBlue, &page->textHoverboardU,
       &page->textHoverboardUNote, &L::shopHoverboard},
  };
  for (int code = 0; code < UpgradesController::kUpgrades; ++code) {
    const auto& r = rows[code];
    // Entries are 80 high and placed every 86, which leaves gaps of 6. Code 5 starts at -34 - 430
    // = -464 and ends at -544, still inside the panel's 560.
    UpgradeEntry(*page, u, -34 - 86.f * static_cast<float>(code), code, r.name, r.icon, r.glyph, r.badge,
                 *r.title, *r.note, *r.text);
  }
  // The tab shown first is the goods.
  upgrades.gameObject().SetActive(false);

  // Created after both panels, so the buttons draw over the marker frames and only the edges of
  // these show.
  TabButton("ButtonBuyItem", root, -117, L::shopBuyItem, *page, "ButtonBuyItemClick", page->textBuyItemA);
  TabButton("ButtonUpgrades", root, 117, L::shopUpgrades, *page, "ButtonUpgradesClick", page->textUpgradeA);

  // The way on.
  MakeButton("ButtonGoHome", root, Anchor::Bottom, {-155, 20}, {145, 56}, Palette::kBlue, En(L::playGoHome),
             page, "ButtonGoHomeClick", 24);
  Button& play = MakeButton("ButtonPlay", root, Anchor::Bottom, {0, 20}, {145, 56}, Palette::kGreen,
                            En(L::menuPlay), page, "ButtonPlayClick", 24);
  // Of the three buttons here, this is the one whose caption is handed to the page.
  page->textPlay = &play.transform().Find("Text")->gameObject();
  MakeButton("ButtonRank", root, Anchor::Bottom, {155, 20}, {145, 56}, Palette::kPink, En(L::menuTopRun),
             page, "ButtonRankClick", 24);

  // Hidden once the whole tree stands; the caller gets the container and has to activate it to
  // show the page.
  container->SetActive(false);
  return container;
}

}  // namespace zk

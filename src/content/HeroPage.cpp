/*
 * Builds the page where characters and hoverboards are chosen and bought, as one hidden container.
 * BuildHeroPage sets up the preview camera with PageConstructHero, takes the number of figures
 * from the roster, and sizes voices, scroll positions and strips by it. The helpers make the parts
 * of a tab, and the results go into fields of the page component. Two cameras share the screen:
 * one shows the large figure on its stand, the other the thumbnails in the strip. Entries are not
 * created here; the page gets their templates, the first position and the step.
 */
#include "content/HeroPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Pictures.h"
#include "content/UiKit.h"
#include "content/characters/Rosters.h"
#include "core/EffectUpScore.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSynth.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "store/ChangeImageClick.h"
#include "store/ListCharacterUse.h"
#include "store/PageConstructHero.h"
#include "store/ThumbnailCamera.h"

namespace zk {

namespace {

using namespace UiKit;

const std::string& En(const Texts& texts) { return texts.front(); }

// The layout, in the 480 x 800 reference space, from the bottom up: the way on,
// the thumbnail strip, the buy button, the info text, the preview, the tabs and
// the counters.
constexpr float kNavY = 14, kNavH = 56;
// The rows stack with gaps of 12: the buttons below end at 14 + 56 = 70, the strip runs from 82 to
// 214 and the buy button starts at 226. Changing one height means moving the rows above it.
constexpr float kStripY = 82, kStripH = 132;
constexpr float kBuyY = 226, kBuyH = 56;
constexpr Vector2 kEntrySize{100, 124};
// The step is the entry's width of 100 plus a gap of 8. ScrollValues, ListStrip and the page's
// stepItem all use it, so the three agree on where an entry stands.
constexpr float kEntryStep = 108, kEntryPad = 8;
constexpr float kViewWidth = 470;

const Color kBackdrop = Color::FromBytes(34, 26, 78);
const Color kEntryNormal = Color(1, 1, 1, 0.10f);
const Color kEntryChosen = Color(1.0f, 0.78f, 0.10f, 0.22f);

/// A list entry: a see-through button (the list's camera draws the thumbnail
/// behind it), the badge as first child and a price tag for what is not owned.
PrefabRef EntryTemplate(const std::string& name, const char* nameFunction) {
  // The lambda keeps its own copy of the name but just the pointer to nameFunction, which must
  // stay valid as long as the template; string literals do.
  return MakePrefab(name, [name, nameFunction] {
    RectTransform* rt = RectTransform::CreateElement(name, nullptr, kEntrySize);
    // Anchor and pivot both sit at the middle of the left edge, so an entry's x is its left side,
    // as kEntryPad and kEntryStep assume.
    rt->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, kEntrySize);
    GameObject& o = rt->gameObject();
    Image* bg = o.AddComponent<Image>();
    bg->SetPicture(RoundPanel());
    bg->SetColor(kEntryNormal);
    auto* click = o.AddComponent<ChangeImageClick>();
    // Both states share one picture; only the colour tells the chosen entry from the others.
    click->spriteFrontButton = click->spriteOriginButton = RoundPanel();
    click->colorFontButton = kEntryChosen;
    click->colorOriginButton = kEntryNormal;
    // Held by Ref and not by raw pointer, so a click after the component is gone finds null and
    // does nothing.
    Ref<ChangeImageClick> self = click;
    o.AddComponent<Button>()->onClick.AddListener(
        [self, nameFunction] {
          if (ChangeImageClick* c = self.Get()) c->ButtonClick(nameFunction);
        },
        "ChangeImageClick.ButtonClick");
    Image& badge =
        Panel("IconSale", &rt->transform(), Anchor::TopRight, {-4, -4}, {30, 30}, Color(1, 1, 1, 0));
    badge.raycastTarget = false;
    Image& tag = Panel("TagCost", &rt->transform(), Anchor::Bottom, {0, 4}, {92, 24},
                       Color(0.05f, 0.05f, 0.15f, 0.85f));
    tag.raycastTarget = false;
    Panel("IconCoin", &tag.transform(), Anchor::Left, {4, 0}, {18, 18}, Color::White(), Pictures::Coin(32))
        .raycastTarget = false;
    Text& cost = Label("Text", &tag.transform(), Anchor::Right, {-4, 0}, {64, 22}, "0", 16, Palette::kAccent);
    cost.raycastTarget = false;
    return &o;
  });
}

/// Positions of the list holder that centre entry i, kept inside the list's ends.
std::vector<float> ScrollValues(size_t count) {
  const float width = kEntryPad * 2 + kEntryStep * static_cast<float>(count);
  std::vector<float> values;
  for (size_t i = 0; i < count; ++i) {
    const float centre = kEntryPad + kEntryStep * static_cast<float>(i) + kEntrySize.x * 0.5f;
    // Worked for six entries: the width is 664, so the lowest position is 470 - 664 = -194. Entry
    // 0 has its centre at 58 and would need 177, which is cut to 0; entry 3 at 382 gives -147;
    // entry 5 at 598 wants -363 and gets -194. A list narrower than the view has the lower bound
    // 0, so its values are all 0.
    values.push_back(std::clamp(kViewWidth * 0.5f - centre, std::min(0.f, kViewWidth - width), 0.f));
  }
  return values;
}

/// A short greeting per character, rising then falling, each in its own pitch.
const std::vector<AudioClipRef>& Voices(size_t count) {
  static std::vector<AudioClipRef> voices;
  // Adds just the voices still lacking, so those made earlier are kept. The list can be longer
  // than count if an earlier call asked for more.
  for (size_t i = voices.size(); i < count; ++i) {
    // Each index raises the pitch by 11 percent, and odd ones get a further factor of 1.45, which
    // sets neighbours apart: 190, about 306 and about 234 for the first three.
    const float base = 190.f * std::pow(1.11f, static_cast<float>(i)) * (i % 2 ? 1.45f : 1.f);
    const std::string name = "VoiceHero" + std::to_string(i + 1);
    AudioClipRef rise = AudioSynth::Sweep(name + "a", Waveform::Triangle, base, base * 1.5f, 0.11f, 0.5f);
    AudioClipRef fall =
        AudioSynth::Sweep(name + "b", Waveform::Triangle, base * 1.6f, base * 1.1f, 0.22f, 0.5f);
    AudioClipRef voice = AudioSynth::Concat(name, {rise, fall});
    voices.push_back(AudioSynth::WithEnvelope(*voice, Envelope{0.01f, 0.08f, 0.8f, 0.12f}));
  }
  return voices;
}

/// The scrolled strip of one tab; returns the holder of its entries.
GameObject& ListStrip(const std::string& name, Transform* panel, size_t count) {
  RectTransform& strip = Element(name, panel, Anchor::Bottom, {0, kStripY}, {480, kStripH});
  // Replaces the fixed width of 480 by anchors at both sides of the parent, so the strip follows
  // the panel's width; the size of 0 is what is added to it.
  strip.Set({0, 0}, {1, 0}, {0.5f, 0}, {0, kStripY}, {0, kStripH});
  // Takes the drags that scroll the list.
  Image* touch = strip.gameObject().AddComponent<Image>();
  touch->SetPicture(Picture::Solid("Clear", 4, 4, Color::White()));
  // Invisible, yet raycastTarget is not switched off as it is on the decorative images, so that it
  // can receive touches.
  touch->SetColor(Color(0, 0, 0, 0));
  RectTransform& content = Element("Content", &strip.transform(), Anchor::Left, {0, 0}, {0, kStripH});
  // The same width formula as in ScrollValues; if they differ, the stored positions no longer
  // match the ends of the list.
  content.Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
              {kEntryPad * 2 + kEntryStep * static_cast<float>(count), kStripH});
  auto* scroll = strip.gameObject().AddComponent<ScrollRect>();
  scroll->SetContent(&content);
  scroll->vertical = false;
  scroll->movementType = MovementType::Clamped;
  return content.gameObject();
}

/// A tab row: the tab of this panel lit, the other one a button to it.
void TabRow(PageConstructHero& page, Transform* panel, bool heroTab, Ref<GameObject>& heroLabel,
            Ref<GameObject>& skisLabel) {
  Button& hero = MakeButton("ButtonTabHero", panel, Anchor::Top, {-112, -70}, {216, 48},
                            heroTab ? Palette::kAccent : Palette::kPanelLight,
                            En(AllLanguages::heroCharacters), &page, "ButtonTabHeroClick", 22);
  Button& skis = MakeButton("ButtonTabSkis", panel, Anchor::Top, {112, -70}, {216, 48},
                            heroTab ? Palette::kPanelLight : Palette::kAccent,
                            En(AllLanguages::heroHoverboard), &page, "ButtonTabSkisClick", 22);
  heroLabel = &hero.transform().Find("Text")->gameObject();
  skisLabel = &skis.transform().Find("Text")->gameObject();
  if (heroTab)
    heroLabel->GetComponent<Text>()->SetColor(Palette::kPanel);
  else
    skisLabel->GetComponent<Text>()->SetColor(Palette::kPanel);
}

/// The buy-or-select button of a tab: a coin beside the price, the label.
void BuyButton(PageConstructHero& page, Transform* panel, const char* name, const char* method,
               Ref<GameObject>& label, Ref<GameObject>& coin) {
  // Light, so that the refusal's red reads on it.
  Button& b = MakeButton(name, panel, Anchor::Bottom, {0, kBuyY}, {250, kBuyH}, Color::White(), "", &page,
                         method, 26);
  Text& text = Label("Text", &b.transform(), Anchor::Center, {0, 0}, {170, 48}, "10000", 28, Palette::kPanel);
  text.SetBestFit(true, 12, 28);
  text.raycastTarget = false;
  label = &text.gameObject();
  Image& icon =
      Panel("IconCoin", &b.transform(), Anchor::Left, {14, 0}, {34, 34}, Color::White(), Pictures::Coin(64));
  icon.raycastTarget = false;
  coin = &icon.gameObject();
}

/// The info text on a card beside the preview.
Text& NoteLabel(Transform* panel) {
  Image& card =
      Panel("CardNote", panel, Anchor::TopLeft, {14, -132}, {170, 190}, Color(0.05f, 0.05f, 0.16f, 0.7f));
  card.raycastTarget = false;
  Text& note =
      Label("TextNote", &card.transform(), Anchor::Stretch, {10, 8}, {}, "", 17, Palette::kText, true);
  note.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  note.SetBestFit(true, 10, 17);
  note.SetAlignment(TextAnchor::UpperLeft);
  note.raycastTarget = false;
  return note;
}

}  // namespace

Ref<GameObject> BuildHeroPage() {
  GameObject* container = GameObject::Create("containHeroConstruct");
  GameObject* cam = GameObject::Create("MainCamera", &container->transform);
  // The preview camera looks along +z at the figure, which turns towards it.
  cam->transform.SetPosition({0, 0, -10});
  Camera* lens = cam->AddComponent<Camera>();
  lens->clearFlags = CameraClear::SolidColor;
  lens->backgroundColor = kBackdrop;
  lens->fieldOfView = 42;
  // Below the 6 of the list's camera, so the preview is drawn first and its solid backdrop does
  // not wipe out the thumbnails.
  lens->depth = 5;
  lens->cullingMask = LayerMask::GetMask({"KVL-Hero"});
  auto* page = cam->AddComponent<PageConstructHero>();
  // x = 0.7 puts the figure right of the middle, away from the note card at the top left. The
  // stand uses the same x, so both must move together.
  page->pointShowHero = {0.7f, -0.55f, 0};
  page->scaleShowHero = {1, 1, 1};
  page->pointShowSkis = {0.7f, -0.35f, 0};
  page->scaleShowSkis = {0.92f, 0.92f, 0.92f};
  // Thumbnails stand in the entry (its pivot on its left edge), feet above the tag,
  // turned towards the list's camera in front of the canvas.
  page->pointShowThumHero = {kEntrySize.x * 0.5f, -36, -60};
  page->scaleShowThumHero = {26, 26, 26};
  page->pointShowThumSkis = {kEntrySize.x * 0.5f, 10, -60};
  page->scaleShowThumSkis = {38, 38, 38};

  // The stand the figure turns on.
  GameObject* stand = GameObject::Create("Stand", &container->transform);
  stand->transform.SetLocalPosition({0.7f, -0.7f, 0});
  auto standLook = std::make_shared<Material>("Stand", Color::FromBytes(120, 96, 210));
  stand->AddComponent<MeshRenderer>(Meshes::Cylinder(1.1f, 0.3f, 32), standLook);
  GameObject* rim = GameObject::Create("StandRim", &stand->transform);
  rim->transform.SetLocalPosition({0, -0.2f, 0});
  auto rimLook = std::make_shared<Material>("StandRim", Color::FromBytes(255, 199, 26));
  rim->AddComponent<MeshRenderer>(Meshes::Cylinder(1.22f, 0.16f, 32), rimLook);
  // The preview camera sees this layer alone; on another one the stand and its rim would be
  // invisible to it.
  stand->layer = rim->layer = LayerMask::NameToLayer("KVL-Hero");

  // Both counts stay 0 without a roster or its list; the page is then still built, with empty
  // strips, voices and scroll values.
  size_t heroes = 0, boards = 0;
  if (GameObject* roster = Rosters::Build())
    if (auto* list = roster->GetComponent<ListCharacterUse>()) {
      heroes = list->listHeroUse.size();
      boards = list->listSkisUse.size();
    }
  page->pointItemFirst = {kEntryPad, 0};
  page->stepItem = kEntryStep;
  const std::vector<AudioClipRef>& voices = Voices(heroes);
  // Copies exactly one voice per hero, because the shared list may hold more.
  page->audioHero.assign(voices.begin(), voices.begin() + static_cast<std::ptrdiff_t>(heroes));
  page->valueScrollHero = ScrollValues(heroes);
  page->valueScrollSkis = ScrollValues(boards);
  page->itemTempHero = EntryTemplate("ItemHero", "ButtonHeroClick");
  page->itemTempSkis = EntryTemplate("ItemSkis", "ButtonSkisClick");

  GameObject& canvas = CanvasRoot("Canvas", &container->transform, 5);
  Transform* root = &canvas.transform;

  // Counters along the top.
  Image& coins = Panel("parentCoin", root, Anchor::TopLeft, {16, -14}, {136, 44}, Palette::kPanel);
  Panel("IconCoin", &coins.transform(), Anchor::Left, {6, 0}, {32, 32}, Color::White(), Pictures::Coin(64));
  Text& coinText = Label("textCoin", &coins.transform(), Anchor::Right, {-10, 0}, {88, 40}, "0", 24);
  coinText.SetBestFit(true, 12, 24);  // a wallet of seven digits and more
  page->textCoin = &coinText.gameObject();
  Image& keys = Panel("parentKey", root, Anchor::TopLeft, {158, -14}, {100, 44}, Palette::kPanel);
  Panel("IconKey", &keys.transform(), Anchor::Left, {6, 0}, {32, 32}, Color::White(), Pictures::Key(64));
  page->textKey =
      &Label("textKey", &keys.transform(), Anchor::Right, {-10, 0}, {56, 40}, "0", 24).gameObject();
  Image& best = Panel("parentHighScore", root, Anchor::TopRight, {-16, -14}, {186, 44}, Palette::kPanel);
  Text& bestTitle = Label("TextBest", &best.transform(), Anchor::Left, {8, 0}, {80, 40},
                          En(AllLanguages::playHighScore), 13, Palette::kAccent);
  bestTitle.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  bestTitle.SetBestFit(true, 8, 13);
  page->textTitleHighScore = &bestTitle.gameObject();
  Text& high = Label("textHighScore", &best.transform(), Anchor::Right, {-10, 0}, {92, 40}, "0", 24);
  high.gameObject().AddComponent<EffectUpScore>();
  page->textHighScore = &high.gameObject();

  // The character tab.
  GameObject& heroPanel = Element("panelBuyHero", root, Anchor::Stretch, {0, 0}, {}).gameObject();
  page->panelBuyHero = &heroPanel;
  TabRow(*page, &heroPanel.transform, true, page->textCharactersA, page->textHoverboardA);
  Image& heroBadge =
      Panel("iconHeroSale", &heroPanel.transform, Anchor::Top, {140, -140}, {64, 64}, Color(1, 1, 1, 0));
  heroBadge.raycastTarget = false;
  page->iconHeroSale = &heroBadge.gameObject();
  page->textNoteHero = &NoteLabel(&heroPanel.transform).gameObject();
  BuyButton(*page, &heroPanel.transform, "ButtonCoinHero", "ButtonCoinHeroClick", page->textValueHero,
            page->iconCoinHero);
  page->contentHero = &ListStrip("ListHero", &heroPanel.transform, heroes);

  // The hoverboard tab.
  GameObject& skisPanel = Element("panelBuySkis", root, Anchor::Stretch, {0, 0}, {}).gameObject();
  page->panelBuySkis = &skisPanel;
  TabRow(*page, &skisPanel.transform, false, page->textCharactersB, page->textHoverboardB);
  Image& skisBadge =
      Panel("iconSkisSale", &skisPanel.transform, Anchor::Top, {140, -140}, {64, 64}, Color(1, 1, 1, 0));
  skisBadge.raycastTarget = false;
  page->iconSkisSale = &skisBadge.gameObject();
  page->textNoteSkis = &NoteLabel(&skisPanel.transform).gameObject();
  BuyButton(*page, &skisPanel.transform, "ButtonCoinSkis", "ButtonCoinSkisClick", page->textValueSkis,
            page->iconCoinSkis);
  page->contentSkis = &ListStrip("ListSkis", &skisPanel.transform, boards);
  // Hidden only after it is fully wired, so the page starts on the character tab.
  skisPanel.SetActive(false);

  // Lines along the strip's edges; the strip itself stays clear for the thumbnails.
  RectTransform& strip = Element("ListStrip", root, Anchor::Bottom, {0, kStripY}, {480, kStripH});
  // Covers the same rectangle as the strips inside the two panels but belongs to the root, so it
  // stays active when a tab is hidden. The thumbnail camera is given this one and need not follow
  // the tabs.
  strip.Set({0, 0}, {1, 0}, {0.5f, 0}, {0, kStripY}, {0, kStripH});
  for (float y : {-2.f, kStripH}) {
    RectTransform& line = Element("Edge", &strip.transform(), Anchor::Bottom, {0, y}, {0, 2});
    line.Set({0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {0, 2});
    Image* i = line.gameObject().AddComponent<Image>();
    i->SetPicture(Picture::Solid("Line", 4, 4, Color::White()));
    i->SetColor(Color(1.0f, 0.78f, 0.10f, 0.6f));
    i->raycastTarget = false;
  }
  GameObject* listCam = GameObject::Create("CameraList", &container->transform);
  Camera* listLens = listCam->AddComponent<Camera>();
  // Clears depth but keeps the colours already drawn, so the thumbnails are added on top of the
  // lower camera's picture.
  listLens->clearFlags = CameraClear::DepthOnly;
  listLens->depth = 6;
  listLens->orthographic = true;
  // Different from the preview's layer, so a figure on one of the two layers shows up in one
  // camera and not in both.
  listLens->cullingMask = LayerMask::GetMask({"KVL-Night"});
  auto* fit = listCam->AddComponent<ThumbnailCamera>();
  fit->lens = listLens;
  fit->strip = &strip;

  // The way on.
  const struct {
    const char* name;
    float x;
    Color color;
    const Texts* text;
    const char* method;
  } nav[] = {{"ButtonGoHome", -155, Palette::kBlue, &AllLanguages::playGoHome, "ButtonGoHomeClick"},
             {"ButtonPlay", 0, Palette::kGreen, &AllLanguages::menuPlay, "ButtonPlayClick"},
             {"ButtonRank", 155, Palette::kPink, &AllLanguages::menuTopRun, "ButtonRankClick"}};
  for (const auto& b : nav) {
    // At a width of 145 and a spacing of 155 the three buttons stand 10 apart and span 455 of the
    // 480.
    Button& button = MakeButton(b.name, root, Anchor::Bottom, {b.x, kNavY}, {145, kNavH}, b.color,
                                En(*b.text), page, b.method, 24);
    Transform* label = button.transform().Find("Text");
    // Without a label the button still works; the page just gets no reference to its text.
    if (!label) continue;
    // A std::string, so that == compares characters and not addresses. Any name but the two tested
    // falls to textRank, so a further row needs its own branch below.
    const std::string name = b.name;
    (name == "ButtonPlay"     ? page->textPlay
     : name == "ButtonGoHome" ? page->textGoHome
                              : page->textRank) = &label->gameObject();
  }

  // Switched off last; the caller gets the finished page and decides when to show it.
  container->SetActive(false);
  return container;
}

}  // namespace zk

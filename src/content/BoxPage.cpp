/*
 * Builds the page that opens mystery boxes entirely in code, pictures and animations included.
 * BuildBoxPage creates a hidden container with a camera that carries the page behaviour, then a
 * canvas whose elements are written into that behaviour's fields. The box, its glow and the five
 * rewards are handed over as prefabs made by the Build functions. Their motion comes from three
 * controllers, each built once and shared, which all react to the same trigger, "TriOpen". A
 * transparent full-page button passes taps to the page, so the decoration above it must not catch
 * them.
 */
#include "content/BoxPage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/Pictures.h"
#include "content/UiKit.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store/ItemBonusInformation.h"
#include "store/PageOpenMysteryBox.h"

namespace zk {

namespace {

using namespace UiKit;

// Takes the first entry, so the list must not be empty.
const std::string& En(const Texts& texts) { return texts.front(); }

constexpr Color kNoteText = Color(0.86f, 0.88f, 0.98f, 1);

/// The pictures of the box and the rewards, drawn once: a page shows many copies.
PictureRef Cached(int which) {
  // Callers pick by position, so the order is fixed: 0 is the keyhole's disc, 1 the badge, 2 its
  // rim, and 3 to 6 the coin, key, hoverboard and boost icons. A new picture belongs at the end.
  static const PictureRef pictures[] = {Pictures::Disc(32),  Pictures::Disc(192), Pictures::Ring(192, 10),
                                        Pictures::Coin(128), Pictures::Key(128),  Pictures::Hoverboard(128),
                                        Pictures::Boost(128)};
  return pictures[which];
}

/// A soft sunburst: twelve rays fading out from the middle.
PictureRef Rays(int size) {
  auto p = std::make_shared<Picture>();
  p->name = "Rays";
  p->width = p->height = size;
  p->rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
  // Half the size serves both as the centre and as the radius, so r below runs from 0 in the
  // middle to 1 at the edge.
  const float c = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The added 0.5 samples the middle of each pixel, which keeps the burst symmetric for an
      // even size.
      const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
      const float r = std::sqrt(dx * dx + dy * dy) / c;
      // Pixels outside the circle keep the transparent zeros they were filled with.
      if (r >= 1) continue;
      // The cosine of twelve times the angle peaks twelve times per turn, and the shift maps it
      // from -1..1 to 0..1.
      const float ray = 0.5f + 0.5f * std::cos(12 * std::atan2(dy, dx));
      const float fade = (1 - r) * (1 - r);
      // Halfway out, fade is 0.25: the alpha is 0.25 on a ray and 0.0625 between two rays, so a
      // faint glow remains there.
      const float a = std::clamp(fade * (0.25f + 0.75f * ray * ray), 0.f, 1.f);
      p->SetPixel(x, y, Color(1, 0.93f, 0.6f, a));
    }
  return p;
}

/// The closed box: it bobs while waiting and bursts open on "TriOpen".
AnimatorControllerRef BoxController() {
  static AnimatorControllerRef controller = [] {
    auto c = std::make_shared<AnimatorController>("MysteryBox");
    auto idle = std::make_shared<AnimationClip>("BoxIdle", 1.2f);
    // The empty path is the animated object itself. First and last keys agree here and on the lid,
    // so the idle can repeat without a jump.
    idle->ScaleKey("", 0, {1, 1, 1}).ScaleKey("", 0.6f, {1.06f, 0.96f, 1}).ScaleKey("", 1.2f, {1, 1, 1});
    idle->EulerKey("Lid", 0, {0, 0, 0}).EulerKey("Lid", 0.6f, {0, 0, 3}).EulerKey("Lid", 1.2f, {0, 0, 0});
    auto open = std::make_shared<AnimationClip>("BoxOpen", 0.4f);
    // The box first stretches tall and thin, then swells to one and a half times its size. It
    // stays opaque until 0.15 s and has faded out by 0.4 s, just as the growth ends.
    open->ScaleKey("", 0, {1, 1, 1})
        .ScaleKey("", 0.12f, {0.9f, 1.12f, 1})
        .ScaleKey("", 0.4f, {1.5f, 1.5f, 1})
        .EulerKey("Lid", 0, {0, 0, 0})
        .EulerKey("Lid", 0.3f, {0, 0, -35})
        .AlphaKey("", 0, 1)
        .AlphaKey("", 0.15f, 1)
        .AlphaKey("", 0.4f, 0);
    c->AddState("BoxIdle", idle, true);
    c->AddState("BoxOpen", open);
    c->AddTransition("", "BoxOpen", "TriOpen");
    return c;
  }();
  return controller;
}

/// The glow turns slowly; "TriOpen" flares it up and back.
AnimatorControllerRef AuraController() {
  static AnimatorControllerRef controller = [] {
    auto c = std::make_shared<AnimatorController>("BoxAura");
    auto turn = std::make_shared<AnimationClip>("AuraTurn", 8.f);
    // A full turn of -360 degrees looks the same as 0, so the clip's end meets its start.
    turn->EulerKey("", 0, {0, 0, 0}).EulerKey("", 4.f, {0, 0, -180}).EulerKey("", 8.f, {0, 0, -360});
    turn->ScaleKey("", 0, {1, 1, 1});
    auto flare = std::make_shared<AnimationClip>("AuraOpen", 0.6f);
    flare->ScaleKey("", 0, {0.6f, 0.6f, 1})
        .ScaleKey("", 0.25f, {1.5f, 1.5f, 1})
        .ScaleKey("", 0.6f, {1.2f, 1.2f, 1});
    auto after = std::make_shared<AnimationClip>("AuraAfter", 8.f);
    // Holds the scale of 1.2 at which the flare ends, so the glow doesn't change size when the
    // slow turn takes over.
    after->ScaleKey("", 0, {1.2f, 1.2f, 1})
        .EulerKey("", 0, {0, 0, 0})
        .EulerKey("", 4.f, {0, 0, -180})
        .EulerKey("", 8.f, {0, 0, -360});
    c->AddState("AuraTurn", turn, true);
    c->AddState("AuraOpen", flare);
    c->AddState("AuraAfter", after, true);
    c->AddTransition("", "AuraOpen", "TriOpen");
    // The flare needs no second trigger: at its end it passes on to the larger turning state.
    c->AddEndTransition("AuraOpen", "AuraAfter");
    return c;
  }();
  return controller;
}

/// The reward's holder pops the reward in on "TriOpen".
AnimatorControllerRef RewardController() {
  static AnimatorControllerRef controller = [] {
    auto c = std::make_shared<AnimatorController>("ItemBonus");
    auto pop = std::make_shared<AnimationClip>("ItemBonusOpen", 0.35f);
    pop->ScaleKey("", 0, {0.2f, 0.2f, 1})
        .ScaleKey("", 0.22f, {1.15f, 1.15f, 1})
        .ScaleKey("", 0.35f, {1, 1, 1});
    // The idle state has no clip, so the holder stays as it is until the trigger arrives.
    c->AddEmptyState("Idle", 0);
    c->AddState("ItemBonusOpen", pop);
    c->AddTransition("", "ItemBonusOpen", "TriOpen");
    return c;
  }();
  return controller;
}

// The root has no picture of its own; its CanvasGroup lets the whole box fade as one. Parts are
// added from back to front, so the lock lies over both the body and the lid.
GameObject* BuildBox() {
  RectTransform* rt = RectTransform::CreateElement("MysteryBox", nullptr, {200, 190});
  rt->gameObject().AddComponent<CanvasGroup>();
  Transform* t = &rt->transform();
  const Color wood = Color::FromBytes(150, 78, 40), dark = Color::FromBytes(96, 46, 24);
  const Color gold = Color::FromBytes(250, 196, 40);
  // These parts sit above the page's tap control and would swallow its taps if they stayed raycast
  // targets.
  for (Image* part : {&Panel("Body", t, Anchor::Bottom, {0, 0}, {190, 120}, wood),
                      &Panel("Plank", t, Anchor::Bottom, {0, 52}, {190, 8}, dark,
                             Picture::Solid("White", 2, 2, Color::White())),
                      &Panel("BandLeft", t, Anchor::Bottom, {-62, 0}, {20, 120}, gold),
                      &Panel("BandRight", t, Anchor::Bottom, {62, 0}, {20, 120}, gold)})
    part->raycastTarget = false;
  // The clips in BoxController find this part by the name "Lid", so the two must change together.
  // The lid's gold bands are its children and therefore tilt with it.
  Image& lid = Panel("Lid", t, Anchor::Bottom, {0, 112}, {204, 70}, Color::FromBytes(170, 90, 46));
  lid.raycastTarget = false;
  for (auto [name, x] : {std::pair{"LidBandLeft", -62.f}, {"LidBandRight", 62.f}})
    Panel(name, &lid.transform(), Anchor::Center, {x, 0}, {20, 70}, gold).raycastTarget = false;
  Image& lock = Panel("Lock", t, Anchor::Bottom, {0, 92}, {44, 50}, gold);
  lock.raycastTarget = false;
  Panel("Keyhole", &lock.transform(), Anchor::Center, {0, -4}, {12, 20}, dark, Cached(0)).raycastTarget =
      false;
  Label("Mark", t, Anchor::Bottom, {0, 16}, {80, 40}, "?", 34, gold).raycastTarget = false;
  rt->gameObject().AddComponent<Animator>()->SetController(BoxController());
  return &rt->gameObject();
}

GameObject* BuildAura() {
  // Kept across calls, so the 65,536 pixels are computed only for the first glow.
  static PictureRef rays = Rays(256);
  Image& glow = Panel("EffectAura", nullptr, Anchor::Center, {0, 0}, {420, 420}, Color::White(), rays);
  glow.raycastTarget = false;
  glow.gameObject().AddComponent<Animator>()->SetController(AuraController());
  return &glow.gameObject();
}

/// A reward template: a large badge with the reward's picture or sign.
GameObject* BuildReward(int category, Vector2 amounts) {
  // The category indexes the names, colours and icons alike, so the three lists must keep the same
  // order and the category must lie between 0 and 4.
  static const char* const kNames[] = {"BonusCoin", "BonusKey", "BonusHoverboard", "BonusHeadStart",
                                       "BonusScoreBooster"};
  const Color colors[] = {Palette::kAccent, Palette::kBlue, Color::FromBytes(60, 200, 220), Palette::kPink,
                          Palette::kGreen};
  Image& disc =
      Panel(kNames[category], nullptr, Anchor::Center, {0, 0}, {170, 170}, colors[category], Cached(1));
  disc.raycastTarget = false;
  Panel("Rim", &disc.transform(), Anchor::Center, {0, 0}, {170, 170}, Color(1, 1, 1, 0.85f), Cached(2))
      .raycastTarget = false;
  // The last category has no picture; its null entry selects the "x2" sign below.
  const PictureRef icons[] = {Cached(3), Cached(4), Cached(5), Cached(6), nullptr};
  if (icons[category]) {
    Panel("Picture", &disc.transform(), Anchor::Center, {0, 0}, {110, 110}, Color::White(), icons[category])
        .raycastTarget = false;
  } else {
    Label("Glyph", &disc.transform(), Anchor::Center, {0, 0}, {150, 100}, "x2", 72, Color::White())
        .raycastTarget = false;
  }
  auto* info = disc.gameObject().AddComponent<ItemBonusInformation>();
  info->codeItem = category;
  info->indexInfo = category;
  info->valueItem = amounts;
  return &disc.gameObject();
}

}  // namespace

Ref<GameObject> BuildBoxPage() {
  GameObject* container = GameObject::Create("containOpenBox");
  GameObject* cam = GameObject::Create("MainCamera", &container->transform);
  // The page's own view: the canvas draws over its clear colour.
  Camera* lens = cam->AddComponent<Camera>();
  lens->clearFlags = CameraClear::SolidColor;
  lens->backgroundColor = Color::FromBytes(22, 10, 44);
  lens->depth = 5;
  // The behaviour is created before the canvas because the tap listener and the counter table
  // below need its address.
  auto* page = cam->AddComponent<PageOpenMysteryBox>();
  page->mysteryBox = MakePrefab("MysteryBox", [] { return BuildBox(); });
  page->effectAura = MakePrefab("EffectAura", [] { return BuildAura(); });
  // Amounts per category: coins are then raised to 100 and rounded to the hundred.
  const Vector2 amounts[PageOpenMysteryBox::kCategories] = {{100, 1500}, {1, 3}, {1, 3}, {1, 2}, {1, 2}};
  // Same order as the names in BuildReward, since k selects the prefab's name here and the badge
  // there.
  static const char* const kTemplates[] = {"BonusCoin", "BonusKey", "BonusHoverboard", "BonusHeadStart",
                                           "BonusScoreBooster"};
  // The builder captures k and its amounts by value, so it doesn't depend on the loop variable or
  // the local array still being alive when it runs.
  for (int k = 0; k < PageOpenMysteryBox::kCategories; ++k)
    page->listItemBonus.push_back(
        MakePrefab(kTemplates[k], [k, range = amounts[k]] { return BuildReward(k, range); }));

  GameObject& canvas = CanvasRoot("Canvas", &container->transform, 5);
  Transform* root = &canvas.transform;
  Panel("Background", root, Anchor::Stretch, {0, 0}, {}, Color::White(),
        Pictures::VerticalGradient(8, 64, Color::FromBytes(70, 30, 110), Color::FromBytes(22, 10, 44)))
      .raycastTarget = false;
  // The whole page is its tap control.
  Image& tap = Panel("ButtonTapScene", root, Anchor::Stretch, {0, 0}, {}, Color(0, 0, 0, 0),
                     Picture::Solid("Clear", 4, 4, Color::White()));
  // The image is fully transparent but remains a raycast target, which lets it receive taps
  // anywhere on the page. The handler is given by name, so the compiler won't notice if the method
  // is renamed.
  tap.gameObject().AddComponent<Button>()->onClick.AddListener(page, "TapScene");

  // Counters along the top: coins, keys and the boxes still to open.
  const struct {
    const char* name;
    Anchor anchor;
    Vector2 offset;
    // Null means that the icon is put together from plain panels instead.
    PictureRef icon;
    // Points at a field of the page, so the loop can store the label it creates for each counter.
    Ref<GameObject>* field;
  } counters[] = {{"parentCoin", Anchor::TopLeft, {12, -16}, Pictures::Coin(64), &page->textCoin},
                  {"parentKey", Anchor::Top, {0, -16}, Pictures::Key(64), &page->textKey},
                  {"parentBox", Anchor::TopRight, {-12, -16}, nullptr, &page->textBox}};
  for (const auto& c : counters) {
    Image& box = Panel(c.name, root, c.anchor, c.offset, {140, 48}, UiKit::Palette::kPanel);
    box.raycastTarget = false;
    if (c.icon) {
      Panel("Icon", &box.transform(), Anchor::Left, {6, 0}, {36, 36}, Color::White(), c.icon).raycastTarget =
          false;
    } else {
      // A small chest: body, lid line and the gold band with its lock.
      const PictureRef square = Picture::Solid("White", 2, 2, Color::White());
      // Uses the lid, dark and gold colours of BuildBox, so a change of colour there should be
      // repeated here.
      Image& chest = Panel("Icon", &box.transform(), Anchor::Left, {6, 0}, {36, 28},
                           Color::FromBytes(170, 90, 46), square);
      chest.raycastTarget = false;
      Panel("Lid", &chest.transform(), Anchor::Top, {0, -9}, {36, 3}, Color::FromBytes(96, 46, 24), square)
          .raycastTarget = false;
      Panel("Band", &chest.transform(), Anchor::Center, {0, 0}, {6, 28}, Color::FromBytes(250, 196, 40),
            square)
          .raycastTarget = false;
      Panel("Lock", &chest.transform(), Anchor::Top, {0, -6}, {10, 9}, Color::FromBytes(250, 196, 40), square)
          .raycastTarget = false;
    }
    Text& label = Label("Value", &box.transform(), Anchor::Right, {-10, 0}, {90, 40}, "0", 24);
    label.raycastTarget = false;
    *c.field = &label.gameObject();
  }

  // The box holder and the reward container share the same centre, so the reward pops up in the
  // place of the box.
  RectTransform& holder = Element("BoxHolder", root, Anchor::Center, {0, 60}, {240, 240});
  page->holderBox = &holder.gameObject();
  RectTransform& reward = Element("containItemBonus", root, Anchor::Center, {0, 60}, {170, 170});
  // The animator sits on the container rather than on the reward templates, so one pop animation
  // serves whatever reward is placed inside.
  reward.gameObject().AddComponent<Animator>()->SetController(RewardController());
  page->containItemBonus = &reward.gameObject();

  Text& title = Label("TextTitleItem", root, Anchor::Center, {0, -110}, {460, 60}, "", 40, Palette::kAccent);
  Text& note = Label("TextNoteItem", root, Anchor::Center, {0, -170}, {420, 70}, "", 20, kNoteText, true);
  // The description is the longer text and breaks into lines within its width of 420.
  note.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  // Title and note start empty, while this line already shows its prompt when the page appears.
  Text& status = Label("TextStatus", root, Anchor::Bottom, {0, 90}, {460, 60}, En(AllLanguages::otherTapOpen),
                       36, Color::White());
  for (Text* t : {&title, &note, &status}) t->raycastTarget = false;
  page->textTitleItem = &title.gameObject();
  page->textNoteItem = &note.gameObject();
  page->textStatus = &status.gameObject();

  // Switched off once everything is wired; whoever opens the page has to activate the container.
  container->SetActive(false);
  return container;
}

}  // namespace zk

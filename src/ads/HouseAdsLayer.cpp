/*
 * Builds and runs the game's own advertisements: a banner and two full-screen cards. The Build
 * functions create the widgets and store them in the layer's fields, which the methods then show,
 * hide and fill. Update() matches the banner to the menu and advances age_, the clock both cards
 * share; that works because neither card opens while the other is up. A rewarded video keeps its
 * callback in pending_ until FinishVideo() hands it the result, true when the time has run out and
 * false when the player closes early.
 */
#include "ads/HouseAdsLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/AdManger.h"
#include "content/Pictures.h"
#include "content/UiKit.h"
#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {

using namespace UiKit;

/// The cards cover everything, dialogs (10) included; the banner stays above the
/// pages (5) and under the dialogs, whose dimmer then covers it.
constexpr int kSortingOrder = 100;
constexpr int kBannerSortingOrder = 8;

// The first text only fills the label at build time; Localize() replaces it whenever the banner or
// a card is asked for.
const std::string& En(const Texts& t) { return t[0]; }

const Color kNight = Color::FromBytes(22, 18, 58);
const Color kViolet = Color::FromBytes(92, 46, 160);
const Color kMagenta = Color::FromBytes(214, 60, 140);
const Color kTeal = Color::FromBytes(24, 150, 170);

/// The close buttons' cross, drawn once.
PictureRef CloseCross() {
  static PictureRef cross = Pictures::Cross(64);
  return cross;
}

/// The small "AD" badge every house card carries.
void AdBadge(Transform* parent, Anchor anchor, Vector2 offset, float scale) {
  // `scale` changes box and lettering together: 0.7 gives a box of 30.8 by 16.8 with text size
  // 11.2.
  Image& badge = Panel("AdBadge", parent, anchor, offset, Vector2{44, 24} * scale, Palette::kAccent);
  badge.raycastTarget = false;
  Label("Text", &badge.transform(), Anchor::Center, {0, 0}, Vector2{44, 24} * scale, "AD", 16 * scale, kNight)
      .raycastTarget = false;
}

// Takes no touches, so pictures laid over a card leave them to the card beneath.
Image& Deco(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, Vector2 size, Color c,
            PictureRef picture) {
  Image& image = Panel(name, parent, anchor, offset, size, c, std::move(picture));
  image.raycastTarget = false;
  return image;
}

Button& CloseButton(const std::string& name, Transform* parent, HouseAdsLayer& layer) {
  Button& close = IconButton(name, parent, Anchor::TopRight, {-16, -16}, {58, 58}, Color(0, 0, 0, 0.55f),
                             CloseCross(), &layer, name);
  Image* face = close.gameObject().GetComponent<Image>();
  // Replaces the face IconButton made with a disc; the slice border goes to 0 so the round picture
  // is scaled as a whole.
  face->SetPicture(Pictures::Disc(128));
  face->SetSliceBorder(0);
  return close;
}

void BuildBanner(HouseAdsLayer& layer, Transform* canvas) {
  // Under the menu's rows of counters and its note, right of the column of round
  // buttons, so none of them is covered; it takes no touch, so swipes over it still
  // reach the run.
  Image& banner = Panel("AdBanner", canvas, Anchor::Top, {36, -176}, {330, 60}, Color::White(),
                        Pictures::VerticalGradient(8, 32, kMagenta, kViolet));
  // With no slice border the small gradient stretches evenly over the whole banner.
  banner.SetSliceBorder(0);
  banner.raycastTarget = false;
  Transform* b = &banner.transform();
  Deco("Edge", b, Anchor::Bottom, {0, 0}, {330, 4}, Palette::kAccent,
       Picture::Solid("White", 4, 4, Color::White()));
  Deco("IconBoost", b, Anchor::Left, {10, 2}, {44, 44}, Color::White(), Pictures::Boost(64));
  Deco("IconCoin", b, Anchor::Right, {-12, 2}, {38, 38}, Color::White(), Pictures::Coin(64));
  Text& text = Label("TextBanner", b, Anchor::Top, {0, -4}, {220, 30}, En(AllLanguages::shopUpgrades), 22,
                     Palette::kAccent);
  // Best fit lets a longer translation shrink, here from size 22 down to 10, instead of leaving
  // its box.
  text.SetBestFit(true, 10, 22);
  layer.bannerText = &text.gameObject();
  Text& note = Label("TextNote", b, Anchor::Bottom, {0, 6}, {230, 24}, En(AllLanguages::shopDetailUpgrades),
                     16, Color::White(), true);
  note.SetBestFit(true, 9, 16);
  layer.bannerNote = &note.gameObject();
  AdBadge(b, Anchor::TopLeft, {-6, 8}, 0.7f);
  layer.banner = &banner.gameObject();
  // Starts hidden; PlaceBanner() decides when it appears.
  banner.gameObject().SetActive(false);
}

void BuildInterstitial(HouseAdsLayer& layer, Transform* canvas) {
  // Opaque and touch-taking: nothing under a full-screen card reacts.
  Image& card = Panel("AdInterstitial", canvas, Anchor::Stretch, {0, 0}, {}, Color::White(),
                      Pictures::VerticalGradient(8, 64, kViolet, kNight));
  card.SetSliceBorder(0);
  Transform* c = &card.transform();
  // Soft glows behind the hoverboard.
  Deco("Glow", c, Anchor::Center, {0, 90}, {440, 440}, Color(0.78f, 0.62f, 1, 0.16f), Pictures::Disc(128));
  Deco("GlowInner", c, Anchor::Center, {0, 90}, {300, 300}, Color(1, 1, 1, 0.14f), Pictures::Disc(128));
  Deco("Hoverboard", c, Anchor::Center, {0, 80}, {260, 260}, Color::White(), Pictures::Hoverboard(256));
  Deco("CoinA", c, Anchor::Center, {-150, 210}, {70, 70}, Color::White(), Pictures::Coin(128));
  Deco("CoinB", c, Anchor::Center, {160, 170}, {56, 56}, Color::White(), Pictures::Coin(128));
  Deco("KeyA", c, Anchor::Center, {140, -40}, {64, 64}, Color::White(), Pictures::Key(128));
  Deco("Boost", c, Anchor::Center, {-150, -30}, {64, 64}, Color::White(), Pictures::Boost(128));

  Text& title = Label("TextTitle", c, Anchor::Top, {0, -96}, {420, 80}, En(AllLanguages::shopHoverboard), 54,
                      Palette::kAccent);
  title.SetBestFit(true, 20, 54);
  layer.interstitialTitle = &title.gameObject();
  Text& text = Label("TextContent", c, Anchor::Center, {0, -150}, {400, 90},
                     En(AllLanguages::shopDetailHoverboard), 26, Color::White(), true);
  text.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  text.SetBestFit(true, 12, 26);
  layer.interstitialText = &text.gameObject();
  // Made with Deco(), so it looks like a button but takes no touch; a press on it lands on the
  // card.
  Image& cta = Deco("Action", c, Anchor::Bottom, {0, 120}, {300, 76}, Palette::kGreen, nullptr);
  Text& action =
      Label("Text", &cta.transform(), Anchor::Center, {0, 0}, {280, 64}, En(AllLanguages::menuShop), 34);
  layer.interstitialAction = &action.gameObject();
  AdBadge(c, Anchor::TopLeft, {16, -22}, 1.0f);

  // Where the close button will be: a ring that fills over the wait.
  Image& back = Deco("CloseWaitBack", c, Anchor::TopRight, {-16, -16}, {58, 58}, Color(0, 0, 0, 0.4f),
                     Pictures::Disc(128));
  Image& wait = Deco("CloseWait", &back.transform(), Anchor::Center, {0, 0}, {58, 58}, Color(1, 1, 1, 0.85f),
                     Pictures::Ring(128, 14));
  wait.SetType(ImageType::Filled);
  wait.SetFillMethod(FillMethod::Radial360);
  wait.SetFillOrigin(2);
  wait.SetFillClockwise(true);
  layer.interstitialWait = &wait;
  // Has the same anchor, offset and size as the waiting ring, so the button appears exactly where
  // the ring has filled.
  Button& close = CloseButton(HouseAdsLayer::kCloseInterstitial, c, layer);
  layer.interstitialClose = &close.gameObject();
  // Hidden until Update() sees that the wait is over.
  close.gameObject().SetActive(false);
  layer.interstitial = &card.gameObject();
  card.gameObject().SetActive(false);
}

void BuildVideo(HouseAdsLayer& layer, Transform* canvas) {
  Image& card = Panel("AdRewardedVideo", canvas, Anchor::Stretch, {0, 0}, {}, Color::White(),
                      Pictures::VerticalGradient(8, 64, kTeal, kNight));
  card.SetSliceBorder(0);
  Transform* c = &card.transform();
  Text& title = Label("TextTitle", c, Anchor::Top, {0, -96}, {420, 70}, En(AllLanguages::menuGetFree), 38,
                      Palette::kAccent);
  title.SetBestFit(true, 14, 38);
  layer.videoTitle = &title.gameObject();
  // The "video": a stage with the game's rewards turning in, and the time left.
  Image& stage = Deco("Stage", c, Anchor::Center, {0, 70}, {400, 300}, Color(0, 0, 0, 0.35f), nullptr);
  Transform* s = &stage.transform();
  Deco("Key", s, Anchor::Center, {-120, 40}, {96, 96}, Color::White(), Pictures::Key(128));
  Deco("Skis", s, Anchor::Center, {120, 40}, {110, 110}, Color::White(), Pictures::Hoverboard(128));
  Deco("Coin", s, Anchor::Center, {0, -92}, {64, 64}, Color::White(), Pictures::Coin(128));
  Deco("RingBack", s, Anchor::Center, {0, 30}, {150, 150}, Color(1, 1, 1, 0.18f), Pictures::Ring(128, 14));
  Image& ring =
      Deco("Ring", s, Anchor::Center, {0, 30}, {150, 150}, Palette::kAccent, Pictures::Ring(128, 14));
  // This ring empties while the bar at the bottom fills; ApplyVideoTime() sets both from the same
  // share.
  ring.SetType(ImageType::Filled);
  ring.SetFillMethod(FillMethod::Radial360);
  ring.SetFillOrigin(2);
  ring.SetFillClockwise(false);
  layer.videoRing = &ring;
  // The "5" is never seen: ShowRewardedVideo() writes the real count before the card appears.
  Text& digits = Label("TextCountdown", s, Anchor::Center, {0, 30}, {120, 110}, "5", 84, Color::White());
  layer.videoDigits = &digits.gameObject();

  Text& text =
      Label("TextContent", c, Anchor::Center, {0, -130}, {400, 50}, En(AllLanguages::menuPleaseWait), 28);
  layer.videoText = &text.gameObject();
  // The video's progress along the bottom.
  Deco("BarBack", c, Anchor::Bottom, {0, 96}, {400, 14}, Color(1, 1, 1, 0.2f),
       Picture::Solid("White", 4, 4, Color::White()));
  Image& bar = Deco("Bar", c, Anchor::Bottom, {0, 96}, {400, 14}, Palette::kAccent,
                    Picture::Solid("White", 4, 4, Color::White()));
  bar.SetType(ImageType::Filled);
  bar.SetFillMethod(FillMethod::Horizontal);
  layer.videoBar = &bar;
  AdBadge(c, Anchor::TopLeft, {16, -22}, 1.0f);
  // Active from the start, unlike the interstitial's, because closing early is allowed and simply
  // reports the video as not completed.
  Button& close = CloseButton(HouseAdsLayer::kCloseVideo, c, layer);
  layer.videoClose = &close.gameObject();
  layer.video = &card.gameObject();
  card.gameObject().SetActive(false);
}

// Uses two canvas roots because a canvas has one sorting order and the banner must lie lower than
// the cards. The component sits on the cards' root, the one Current() looks up.
HouseAdsLayer& BuildLayer(Engine& engine) {
  GameObject& root = CanvasRoot(HouseAdsLayer::kRootName, nullptr, kSortingOrder);
  auto* layer = root.AddComponent<HouseAdsLayer>();
  GameObject& bannerRoot = CanvasRoot("HouseAdsBanner", nullptr, kBannerSortingOrder);
  // Both roots have to outlive a scene change; otherwise the layer would remain with its banner
  // gone.
  engine.DontDestroyOnLoad(&bannerRoot);
  BuildBanner(*layer, &bannerRoot.transform);
  BuildInterstitial(*layer, &root.transform);
  BuildVideo(*layer, &root.transform);
  engine.DontDestroyOnLoad(&root);
  return *layer;
}

}  // namespace

HouseAdsLayer& HouseAdsLayer::Current() {
  Engine& engine = Engine::Current();
  if (GameObject* root = engine.FindRoot(kRootName))
    if (!root->IsDestroying())
      if (auto* layer = root->GetComponent<HouseAdsLayer>()) return *layer;
  return BuildLayer(engine);
}

// Tests the reference first, so a banner that was not built or is already gone counts as not
// shown.
bool HouseAdsLayer::BannerShown() const { return banner && banner->ActiveSelf(); }
bool HouseAdsLayer::InterstitialShown() const { return interstitial && interstitial->ActiveSelf(); }
bool HouseAdsLayer::VideoShown() const { return video && video->ActiveSelf(); }

// Runs at each request to show something, so a change of language reaches a card at its next
// showing. A new label needs an entry here, or it keeps its build-time text; `body` goes to
// SetFont() to choose the font.
void HouseAdsLayer::Localize() {
  struct Entry {
    Ref<GameObject>* label;
    const Texts* texts;
    bool body;
  };
  for (const Entry& e : {Entry{&bannerText, &AllLanguages::shopUpgrades, false},
                         {&bannerNote, &AllLanguages::shopDetailUpgrades, true},
                         {&interstitialTitle, &AllLanguages::shopHoverboard, false},
                         {&interstitialText, &AllLanguages::shopDetailHoverboard, true},
                         {&interstitialAction, &AllLanguages::menuShop, false},
                         {&videoTitle, &AllLanguages::menuGetFree, false},
                         {&videoText, &AllLanguages::menuPleaseWait, false}}) {
    SceneOps::SetFont(*e.label, e.body);
    SceneOps::SetText(*e.label, Tr(*e.texts));
  }
}

bool HouseAdsLayer::MenuOnScreen() {
  // Without a main game module there is no menu to wait for, so the banner may show.
  if (!Modules::containMainGame) return true;
  if (!Modules::containMainGame->ActiveInHierarchy()) return false;
  // Looked up only while menu_ is empty, since this runs every frame. If no page is found, the
  // last line still answers true.
  if (!menu_)
    if (PageMainGame* page = PageMainGame::Find()) menu_ = page->containUIMenu;
  return !menu_ || menu_->ActiveInHierarchy();
}

// Combines the wish with the menu's state and acts only on a difference, so the call from every
// Update() changes nothing while both stay the same.
void HouseAdsLayer::PlaceBanner() {
  const bool shown = bannerWanted_ && MenuOnScreen();
  if (BannerShown() != shown) SceneOps::Show(banner, shown);
}

void HouseAdsLayer::ShowBanner() {
  Localize();
  // The wish is kept apart from what is visible: the banner leaves with the menu and comes back
  // with it, without a new request.
  bannerWanted_ = true;
  PlaceBanner();
}

void HouseAdsLayer::HideBanner() {
  bannerWanted_ = false;
  PlaceBanner();
}

void HouseAdsLayer::ShowInterstitial() {
  // A request made while a card is up is dropped, not queued.
  if (InterstitialShown() || VideoShown()) return;
  Localize();
  // Clears what the last showing left behind: the elapsed time, the full ring and the visible
  // close button.
  age_ = 0;
  if (Image* wait = interstitialWait.Get()) wait->SetFillAmount(0);
  SceneOps::Show(interstitialClose, false);
  SceneOps::Show(interstitial, true);
}

bool HouseAdsLayer::ShowRewardedVideo(RewardCallback callback) {
  // A refused request neither keeps nor calls the callback; the false result is the caller's only
  // notice.
  if (InterstitialShown() || VideoShown()) {
    Log::Info("ads: a card is already up; no rewarded video now");
    return false;
  }
  Localize();
  pending_ = std::move(callback);
  age_ = 0;
  // Sets ring, bar and digits for age 0 first, so the card does not open with the end state of the
  // last video.
  ApplyVideoTime();
  SceneOps::Show(video, true);
  return true;
}

void HouseAdsLayer::ButtonCloseInterstitial() {
  // The button is hidden during the wait; a call by name then does nothing either.
  if (!InterstitialShown() || age_ < closeDelay) return;
  SceneOps::Show(interstitial, false);
}

void HouseAdsLayer::ButtonCloseVideo() {
  // Once the card is hidden, another press does nothing, so one video cannot report twice.
  if (VideoShown()) FinishVideo(false);
}

void HouseAdsLayer::FinishVideo(bool completed) {
  // Hidden before the callback runs, or a request for the next video from inside it would be
  // refused as a card still up.
  SceneOps::Show(video, false);
  // Taken first: the callback may ask for the next video.
  RewardCallback callback = std::move(pending_);
  // A moved-from callback need not be empty, so it is cleared explicitly.
  pending_ = nullptr;
  if (callback) callback(completed, kAdvertiser);
}

void HouseAdsLayer::ApplyVideoTime() {
  const float left = videoSeconds - age_;
  // A length of zero counts as finished and avoids a division by zero. With 5 seconds and an age
  // of 2, share is 0.4: the bar is 0.4 full and the ring 0.6.
  const float share = videoSeconds > 0 ? Mathf::Clamp01(age_ / videoSeconds) : 1.f;
  if (Image* ring = videoRing.Get()) ring->SetFillAmount(1.f - share);
  if (Image* bar = videoBar.Get()) bar->SetFillAmount(share);
  // Rounds up, so 2.4 seconds left shows 3. The small tolerance keeps a rounding error such as
  // 3.00005 from showing 4, and max() keeps an overrun from going below 0.
  SceneOps::SetText(videoDigits, std::to_string(std::max(0, static_cast<int>(std::ceil(left - 1e-4f)))));
}

void HouseAdsLayer::Update() {
  // Checked every frame, before the early return, because the menu can come and go without telling
  // this layer.
  PlaceBanner();
  if (!InterstitialShown() && !VideoShown()) return;
  // Unscaled time keeps the cards running while the game's time scale is 0.
  age_ += Time::UnscaledDeltaTime();
  if (InterstitialShown()) {
    if (Image* wait = interstitialWait.Get())
      wait->SetFillAmount(closeDelay > 0 ? Mathf::Clamp01(age_ / closeDelay) : 1.f);
    // Shows the button once, when the wait ends; with a closeDelay of 0 that is the first update.
    if (age_ >= closeDelay && interstitialClose && !interstitialClose->ActiveSelf())
      SceneOps::Show(interstitialClose, true);
    // age_ belongs to the interstitial here, so the video's part must not run on it.
    return;
  }
  ApplyVideoTime();
  // Uses the same tolerance as the digits, so the video ends in the update in which they reach 0.
  // This comes last, as the callback may already have started another video and reset age_.
  if (age_ + 1e-4f >= videoSeconds) FinishVideo(true);
}

}  // namespace zk

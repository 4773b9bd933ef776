/*
 * Builds the two reward dialogs from one template, BuildOne, which lays out the box and hands its
 * parts to the Cooldown component it adds. That component is wired in two ways: by references to
 * the objects of the dialog, and by method names given to the buttons as strings. The two
 * instances differ in component type, texts, picture and glow colour. The page keeps a reference
 * to each box.
 */
#include "content/FreeGiftDialogs.h"

#include <string>

#include "content/Pictures.h"
#include "content/UiKit.h"
#include "core/PageMainGame.h"
#include "i18n/AllLanguages.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store/CooldownReward.h"

namespace zk {

namespace {

using namespace UiKit;

const std::string& En(const Texts& t) { return t[0]; }

/// The video button's play symbol, drawn once.
PictureRef PlaySymbol() {
  // Made on the first call and shared by both dialogs.
  static PictureRef picture = Pictures::Play(96);
  return picture;
}

/// One dialog: the reward's picture on a glow, the note, the bar with the time
/// left, the status line and the two buttons.
template <class Cooldown>
GameObject& BuildOne(const std::string& name, Transform* dialogs, const Texts& title, const Texts& note,
                     PictureRef icon, Color glow) {
  GameObject& box = Dialog(name, dialogs, {400, 460}, En(title));
  // The component sits on the box itself and is the target of both buttons, so the method names
  // below must match ones it answers to. A further type used here needs the same set of fields as
  // CooldownSkis and CooldownKey.
  auto* cooldown = box.AddComponent<Cooldown>();
  cooldown->messageBox = &box;
  Transform* frame = box.transform.Find("Box");
  // Dialog must have made "Box" with a "TextTitle" inside, because neither lookup is checked.
  cooldown->textTitle = &frame->Find("TextTitle")->gameObject();

  Image& halo =
      Panel("Glow", frame, Anchor::Top, {0, -68}, {130, 130}, Palette::kPanelLight, Pictures::Disc(128));
  halo.raycastTarget = false;
  Image& rim = Panel("GlowRim", frame, Anchor::Top, {0, -68}, {130, 130}, glow, Pictures::Ring(128, 8));
  rim.raycastTarget = false;
  Image& picture = Panel("Icon", frame, Anchor::Top, {0, -81}, {104, 104}, Color::White(), std::move(icon));
  picture.raycastTarget = false;

  Text& info =
      Label("TextInfo", frame, Anchor::Center, {0, -4}, {350, 60}, En(note), 20, Palette::kText, true);
  info.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  cooldown->textInfo = &info.gameObject();

  Image& track = Panel("ProgressBack", frame, Anchor::Center, {0, -70}, {320, 34}, Color(1, 1, 1, 0.14f));
  track.raycastTarget = false;
  // A child of the track with an inset of 3, so a rim of the track stays visible round it. It
  // starts empty, and the component reaches it through runProgress.
  Image& fill = Panel("runProgress", &track.transform(), Anchor::Stretch, {3, 3}, {}, Palette::kAccent,
                      Picture::Solid("White", 4, 4, Color::White()));
  fill.SetType(ImageType::Filled);
  fill.SetFillMethod(FillMethod::Horizontal);
  fill.SetFillAmount(0);
  fill.raycastTarget = false;
  cooldown->runProgress = &fill;
  cooldown->textTime =
      &Label("textTime", &track.transform(), Anchor::Center, {0, 0}, {200, 30}, "", 20, Color::White())
           .gameObject();
  cooldown->textStatus = &Label("textStatus", frame, Anchor::Center, {0, -110}, {340, 36},
                                En(AllLanguages::menuPleaseWait), 24, Palette::kAccent)
                              .gameObject();

  Button& view = MakeButton("ButtonViewAds", frame, Anchor::Bottom, {-90, 24}, {164, 64}, Palette::kGreen, "",
                            cooldown, "ButtonViewAdsClick");
  Image& play =
      Panel("IconVideo", &view.transform(), Anchor::Center, {0, 0}, {44, 44}, Color::White(), PlaySymbol());
  // The symbol lies over the button, so it must not catch the click meant for it.
  play.raycastTarget = false;
  cooldown->buttonViewAds = &view.gameObject();
  MakeButton("ButtonClose", frame, Anchor::Bottom, {90, 24}, {164, 64}, Palette::kBlue,
             En(AllLanguages::menuCancel), cooldown, "ButtonCloseClick", 24);
  return box;
}

}  // namespace

void BuildFreeGiftDialogs(PageMainGame& page, Transform* dialogs) {
  page.getSkisBox = &BuildOne<CooldownSkis>("getSkisBox", dialogs, AllLanguages::menuGetHoverboard,
                                            AllLanguages::menuNoteHoverboard, Pictures::Hoverboard(256),
                                            Color(0.3f, 0.85f, 1.0f, 1.0f));
  page.getKeysBox = &BuildOne<CooldownKey>("getKeysBox", dialogs, AllLanguages::menuGetKeys,
                                           AllLanguages::menuNoteKeys, Pictures::Key(256), Palette::kAccent);
}

}  // namespace zk

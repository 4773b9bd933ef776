/*
 * Builds the four dialogs that can interrupt a run and connects their buttons, labels and
 * behaviours to each other and to the main screen. RunDialog gives each box the same hiding helper
 * and real-time animations and hands back its inner frame, which the builders then fill. Buttons
 * reach their targets by method name, so renaming a handler means changing its string here as
 * well. The order in BuildRunDialogs matters twice: it decides what draws on top, and the pause
 * dialog can be linked to the countdown only once that box exists.
 */
#include "content/RunDialogs.h"

#include <cmath>

#include "content/Pictures.h"
#include "content/UiKit.h"
#include "core/PageMainGame.h"
#include "dialogs/DeactiveMessageBox.h"
#include "dialogs/MessageBuyKeys.h"
#include "dialogs/MessagePauseGame.h"
#include "dialogs/MessageSaveMe.h"
#include "dialogs/MessageTimeCount.h"
#include "dialogs/UpdateCountTime.h"
#include "i18n/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/anim/DialogAnimations.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {

using namespace UiKit;

// Takes the first entry of a text list as the label's initial wording; the list must not be empty,
// as the index is not checked.
const std::string& En(const Texts& t) { return t[0]; }

/// The dialog animations of these boxes: real time (the game clock may stand
/// still), the dialog sound as the box opens, and DeactiveBox at the end of the close.
AnimatorControllerRef RunDialogController() {
  // One controller serves all the boxes, so a change to these options affects every run dialog.
  // The two methods are named by string and must exist on a behaviour of the animated box.
  static AnimatorControllerRef controller = [] {
    DialogAnimationOptions options;
    options.openMethod = "PlayAudioShow";
    options.closeMethod = "DeactiveBox";
    return MakeDialogController(options);
  }();
  return controller;
}

/// A dialog box wired for the run: its animations, the hiding helper, and the box frame.
GameObject& RunDialog(const std::string& name, Transform* parent, Vector2 size, const std::string& title,
                      Transform*& frame) {
  // Dialog builds the box, and the run's own controller then replaces the one on its animator. If
  // the box has no animator it simply keeps no run animations. The frame handed back is the child
  // named "Box"; the callers use it as a parent without checking for null, so that name is a
  // precondition.
  GameObject& box = Dialog(name, parent, size, title);
  box.AddComponent<DeactiveMessageBox>();
  if (auto* animator = box.GetComponent<Animator>()) {
    animator->SetController(RunDialogController());
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  }
  frame = box.transform.Find("Box");
  return box;
}

// Finds the label by the child name "Text" and gives null when a button has none, so the fields
// filled from it can be null.
GameObject* LabelObject(Button& b) {
  Transform* t = b.transform().Find("Text");
  return t ? &t->gameObject() : nullptr;
}

void BuildSaveMe(PageMainGame& page, Transform* dialogs) {
  Transform* frame = nullptr;
  GameObject& box = RunDialog("mesSaveMeBox", dialogs, {360, 330}, En(AllLanguages::playSaveMe), frame);
  auto* message = box.AddComponent<MessageSaveMe>();
  // The title that Dialog made also serves as the message's text field. It is found by name and
  // used unchecked, so the frame must contain "TextTitle".
  message->textSaveMe = &frame->Find("TextTitle")->gameObject();

  // A tap beside the box declines.
  box.transform.Find("Dimmer")->gameObject().AddComponent<Button>()->onClick.AddListener(message,
                                                                                         "PanelOutsideClick");

  // The offer: a round button with the price, ringed by the time left.
  Image& ring = Panel("IconCooldownBack", frame, Anchor::Center, {0, 18}, {150, 150}, Color(1, 1, 1, 0.18f),
                      Pictures::Disc(128));
  ring.raycastTarget = false;
  // The fill lies exactly over the faint ring, and the 118-unit button added afterwards covers the
  // middle of both. What remains visible is a rim of (150 - 118) / 2 = 16 units, so the radial
  // fill reads as a ring. Adding the button before the fill would hide the button's face.
  Image& fill =
      Panel("IconCooldown", frame, Anchor::Center, {0, 18}, {150, 150}, Palette::kGreen, Pictures::Disc(128));
  fill.SetType(ImageType::Filled);
  fill.SetFillMethod(FillMethod::Radial360);
  fill.SetFillOrigin(2);
  fill.SetFillClockwise(true);
  fill.raycastTarget = false;
  message->iconCooldown = &fill;
  Button& save = MakeButton("ButtonSaveMe", frame, Anchor::Center, {0, 18}, {118, 118}, Palette::kBlue, "",
                            message, "ButtonSaveMeClick");
  // Swaps the button's picture for a disc so that its outline runs parallel to the ring around it.
  save.gameObject().GetComponent<Image>()->SetPicture(Pictures::Disc(128));
  Image& keyIcon = Panel("IconKey", &save.transform(), Anchor::Center, {-22, 0}, {44, 44}, Color::White(),
                         Pictures::Key(64));
  keyIcon.raycastTarget = false;
  message->textKey =
      &Label("textKey", &save.transform(), Anchor::Center, {22, 0}, {56, 50}, "1", 34).gameObject();

  // Keys owned, and the share-video button (no behaviour).
  Image& owned = Panel("PanelTotalKey", frame, Anchor::BottomLeft, {20, 22}, {130, 52}, Palette::kPanelLight);
  Image& ownedIcon =
      Panel("IconKey", &owned.transform(), Anchor::Left, {8, 0}, {36, 36}, Color::White(), Pictures::Key(64));
  ownedIcon.raycastTarget = false;
  message->totalTextKey =
      &Label("totalTextKey", &owned.transform(), Anchor::Right, {-10, 0}, {76, 44}, "0", 26).gameObject();
  Button& share = MakeButton("butShareVideo", frame, Anchor::BottomRight, {-20, 22}, {170, 52},
                             Palette::kPink, En(AllLanguages::menuUpVideo), nullptr, "", 18);
  message->butShareVideo = &share.gameObject();
  message->textButUpVideo = LabelObject(share);
  page.mesSaveMeBox = &box;
}

// Responsibility for this box is split: the three buttons call the message behaviour, but the page
// holds the labels for the price, the keys owned, Apply and Cancel. The message itself receives
// only the label of the get-keys button.
void BuildNotEnoughKeys(PageMainGame& page, Transform* dialogs) {
  Transform* frame = nullptr;
  GameObject& box = RunDialog("mesNotEnoughKey", dialogs, {380, 330}, "", frame);
  auto* message = box.AddComponent<MessageBuyKeys>();
  // The main screen writes these two labels (the price and the keys owned).
  Text& need = Label("textNeedKeys", frame, Anchor::Top, {0, -12}, {340, 48},
                     En(AllLanguages::playKeyNeed) + " 1", 28, Palette::kAccent);
  page.textNeedKeys = &need.gameObject();
  Image& owned = Panel("PanelTotalKey", frame, Anchor::Center, {0, 44}, {150, 60}, Palette::kPanelLight);
  Image& icon = Panel("IconKey", &owned.transform(), Anchor::Left, {10, 0}, {42, 42}, Color::White(),
                      Pictures::Key(64));
  icon.raycastTarget = false;
  page.textTotalKeySave =
      &Label("textTotalKeySave", &owned.transform(), Anchor::Right, {-12, 0}, {84, 50}, "0", 30).gameObject();

  Button& getKeys = MakeButton("ButtonGetKeys", frame, Anchor::Center, {0, -34}, {240, 56}, Palette::kGreen,
                               En(AllLanguages::menuGetKeys), message, "ButtonGetKeys", 22);
  message->textGetKeys = LabelObject(getKeys);
  // The two buttons are 160 wide and centred at -88 and 88, so they span -168 to -8 and 8 to 168,
  // leaving 16 units between them and 22 to each side of a 380-unit box.
  Button& apply = MakeButton("ButtonApply", frame, Anchor::Bottom, {-88, 22}, {160, 60}, Palette::kBlue,
                             En(AllLanguages::menuApply), message, "ButtonApply", 24);
  Button& cancel = MakeButton("ButtonCancel", frame, Anchor::Bottom, {88, 22}, {160, 60}, Palette::kRed,
                              En(AllLanguages::menuCancel), message, "ButtonCancel", 24);
  page.textButApply = LabelObject(apply);
  page.textButCancel = LabelObject(cancel);
  page.mesNotEnoughKey = &box;
}

/// The countdown digit: a big number that pops in once a second on real time and
/// counts down at the end of each second.
PrefabRef CountDigitTemplate() {
  static PrefabRef prefab = MakePrefab("EffectCountTime", [] {
    RectTransform* rt = RectTransform::CreateElement("EffectCountTime", nullptr, {140, 140});
    GameObject& digit = rt->gameObject();
    digit.AddComponent<CanvasGroup>();
    Text* t = digit.AddComponent<Text>();
    t->SetFontSize(96);
    t->SetColor(Palette::kAccent);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->raycastTarget = false;
    // The digit starts at 3, so the first pass of the clip shows 3 and its closing event moves the
    // count on.
    t->SetText("3");
    digit.AddComponent<UpdateCountTime>();

    static AnimatorControllerRef controller = [] {
      // The clip lasts exactly one second and repeats, so each pass is one count. The number
      // shrinks from 1.7 times its size to normal in the first quarter and dims from 0.85 s. The
      // event sits on the last key, so the value changes while the digit is dim, just before the
      // next pass enlarges it again. Changing the length would change the speed of the countdown.
      auto clip = std::make_shared<AnimationClip>("CountStep", 1.0f);
      clip->ScaleKey("", 0, {1.7f, 1.7f, 1})
          .ScaleKey("", 0.25f, {1, 1, 1})
          .AlphaKey("", 0, 0.2f)
          .AlphaKey("", 0.2f, 1)
          .AlphaKey("", 0.85f, 1)
          .AlphaKey("", 1.0f, 0.4f)
          .Event(1.0f, "UpdateValueCount");
      auto c = std::make_shared<AnimatorController>("CountDigit");
      c->AddState("Count", clip, true);
      return AnimatorControllerRef(c);
    }();
    auto* animator = digit.AddComponent<Animator>();
    animator->SetController(controller);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    return &digit;
  });
  return prefab;
}

// This box holds just the "start in" label. The digit is not built here: its template is handed to
// the pause behaviour as effectCount.
void BuildCountdown(PageMainGame& page, Transform* dialogs) {
  Transform* frame = nullptr;
  GameObject& box = RunDialog("mesCountTime", dialogs, {300, 240}, "", frame);
  auto* count = box.AddComponent<MessageTimeCount>();
  count->textStartIn = &Label("textStartIn", frame, Anchor::Top, {0, -12}, {270, 48},
                              En(AllLanguages::playStartIn), 30, Palette::kAccent)
                            .gameObject();
  page.mesCountTime = &box;
}

// Returns the behaviour because its countTimeResume cannot be filled yet: the countdown box is
// built after this one.
MessagePauseGame& BuildPause(PageMainGame& page, Transform* dialogs) {
  Transform* frame = nullptr;
  GameObject& box = RunDialog("mesPauseGame", dialogs, {380, 440}, "", frame);
  auto* pause = box.AddComponent<MessagePauseGame>();
  Image& icon =
      Panel("IconPause", frame, Anchor::Top, {0, -10}, {52, 52}, Color::White(), Pictures::Pause(64));
  icon.raycastTarget = false;

  // This button shows a picture and no words, so unlike the others it has no label to pass to the
  // behaviour.
  Button& resume = IconButton("ButtonClose", frame, Anchor::Center, {0, 86}, {150, 96}, Palette::kGreen,
                              Pictures::Play(96), pause, "ButtonCloseClick");
  (void)resume;
  Button& home = MakeButton("ButtonGoHome", frame, Anchor::Center, {0, -20}, {260, 62}, Palette::kBlue,
                            En(AllLanguages::playGoHome), pause, "ButtonHomeClick", 24);
  // Settings is handled by the main screen itself, whereas resume and home go to the pause
  // behaviour.
  Button& setting =
      MakeButton("ButtonSetting", frame, Anchor::Center, {0, -92}, {260, 62}, Palette::kPanelLight,
                 En(AllLanguages::playSetting), &page, "ButtonSettingClick", 24);
  Button& share = MakeButton("butShareVideo", frame, Anchor::Bottom, {0, 20}, {260, 56}, Palette::kPink,
                             En(AllLanguages::menuUpVideo), nullptr, "", 20);
  pause->textGoHome = LabelObject(home);
  pause->textSetting = LabelObject(setting);
  pause->textButUpVideo = LabelObject(share);
  pause->butShareVideo = &share.gameObject();
  pause->effectCount = CountDigitTemplate();
  page.mesPauseGame = &box;
  return *pause;
}

}  // namespace

void BuildRunDialogs(PageMainGame& page, Transform* dialogs) {
  // Later siblings draw on top: the not-enough-keys dialog above the continue
  // dialog, the countdown above the closing pause dialog.
  BuildSaveMe(page, dialogs);
  // Needs to follow BuildSaveMe, since this dialog has to draw over the continue dialog.
  BuildNotEnoughKeys(page, dialogs);
  MessagePauseGame& pause = BuildPause(page, dialogs);
  BuildCountdown(page, dialogs);
  // BuildCountdown has just set page.mesCountTime. Taking it any earlier would give the pause
  // dialog whatever the page held before.
  pause.countTimeResume = page.mesCountTime;
}

}  // namespace zk

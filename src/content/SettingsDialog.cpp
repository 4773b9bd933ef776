/*
 * Builds the settings dialog and the language list as trees of UI objects and connects them to
 * each other and to the main screen. Each dialog carries a message component: the builders store
 * labels, the flag and the slider in its fields, and the buttons and the slider call its methods
 * by name. Setting rows are placed by number, counted down from the top of the box. Captions start
 * with the first entry of their text table. The dialogs refer to each other, so they are linked
 * only after both have been built.
 */
#include "content/SettingsDialog.h"

#include "content/UiKit.h"
#include "core/PageMainGame.h"
#include "dialogs/DeactiveMessageBox.h"
#include "dialogs/MessageSetting.h"
#include "i18n/AllLanguages.h"
#include "i18n/MessageListLanguage.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/anim/DialogAnimations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {

using namespace UiKit;

// Returns a reference to the first entry of a text table, used for the starting captions. The
// table must not be empty.
const std::string& En(const Texts& t) { return t[0]; }

// The rows, the actions and the close button must share this height: row 7 runs from 80 + 7 * 56 =
// 472 to 518, the two action buttons take 540 to 592, and the close button starts at 700 - 20 - 56
// = 624.
constexpr float kBoxWidth = 440, kBoxHeight = 700;
constexpr float kRowHeight = 46, kRowStep = 56, kFirstRow = 80;

/// The button's label, kept on one line: it shrinks instead of breaking a long word.
GameObject* LabelObject(Button& b) {
  // The child is found by its name. Without it the result is null, and that null ends up in the
  // message's field; a child that has no Text component is returned as it is.
  Transform* t = b.transform().Find("Text");
  if (!t) return nullptr;
  if (auto* label = t->gameObject().GetComponent<Text>())
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  return &t->gameObject();
}

/// A row's caption on the left of the box.
GameObject* Caption(Transform* frame, const std::string& name, float y, const std::string& text) {
  Text& t = Label(name, frame, Anchor::TopLeft, {22, -y}, {210, kRowHeight}, text, 20);
  t.SetAlignment(TextAnchor::MiddleLeft);
  t.SetBestFit(true, 10, 20);
  return &t.gameObject();
}

/// A row's value on the right of the box: a button whose label shows the value.
GameObject* ValueButton(Transform* frame, const std::string& name, float y, const std::string& text,
                        MessageSetting* message, const std::string& method) {
  // A click goes to the named method of the message, but the caller gets the label and not the
  // button, because the label is what has to change with the setting.
  Button& b = MakeButton(name, frame, Anchor::TopRight, {-22, -y}, {170, kRowHeight}, Palette::kBlue, text,
                         message, method, 20);
  return LabelObject(b);
}

float RowY(int row) { return kFirstRow + kRowStep * static_cast<float>(row); }

// The track is 30 high in a row of 46, so y is moved down by 8 to centre it. The value runs from 0
// to 1, and changes are reported to the message by method name.
void BuildSensitivitySlider(Transform* frame, float y, MessageSetting* message) {
  RectTransform& rt = Element("SliderSensitivity", frame, Anchor::TopRight, {-22, -(y + 8)}, {170, 30});
  Image* track = rt.gameObject().AddComponent<Image>();
  track->SetPicture(RoundPanel());
  track->SetSliceBorder(14);
  track->SetColor(Palette::kPanelLight);
  auto* slider = rt.gameObject().AddComponent<Slider>();
  slider->SetRange(0, 1);
  // The fill and the handle share one area inset by the handle's half width, so
  // the handle never leaves the track.
  RectTransform& area = Element("FillArea", &rt.transform(), Anchor::Stretch, {12, 4}, {});
  Image& fill = Panel("Fill", &area.transform(), Anchor::Stretch, {0, 0}, {}, Palette::kGreen);
  // Neither the fill nor the handle takes taps, so these reach the track, which is the object that
  // carries the slider.
  fill.raycastTarget = false;
  // Tied to the left edge of the area over its full height and with zero width, so the bar starts
  // out empty.
  fill.GetRectTransform()->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  Image& handle = Panel("Handle", &area.transform(), Anchor::Center, {0, 0}, {26, 34}, Palette::kAccent);
  handle.raycastTarget = false;
  // Tied to the left edge at half height, with a fixed size: at 34 the handle stands slightly
  // taller than the 30 of the track.
  handle.GetRectTransform()->Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {26, 34});
  slider->SetFillRect(fill.GetRectTransform());
  slider->SetHandleRect(handle.GetRectTransform());
  slider->onValueChanged.AddListener(message, "SliderSensitivity");
  message->sliderSensitivity = slider;
}

/// A dialog box that plays the dialog sound as it opens and hides itself at the end of
/// its closing animation, on real time (it also opens over a pause).
GameObject& SoundedDialog(const std::string& name, Transform* dialogs, Vector2 size,
                          const std::string& title) {
  // Built on the first call and then shared by both dialogs. The options hold method names as
  // text, so renaming one of these methods means changing it here as well.
  static AnimatorControllerRef controller = [] {
    DialogAnimationOptions options;
    options.openMethod = "PlayAudioShow";
    options.closeMethod = "DeactiveBox";
    return MakeDialogController(options);
  }();
  GameObject& box = Dialog(name, dialogs, size, title);
  box.AddComponent<DeactiveMessageBox>();
  if (auto* animator = box.GetComponent<Animator>()) {
    animator->SetController(controller);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  }
  return box;
}

GameObject& BuildSetting(Transform* dialogs) {
  GameObject& box =
      SoundedDialog("mesSetting", dialogs, {kBoxWidth, kBoxHeight}, En(AllLanguages::menuSetting));
  // Added before the rows, since their controls take it as the target of their listeners. The
  // lookups that follow rely on the dialog having a child "Box" with a "TextTitle" inside.
  auto* message = box.AddComponent<MessageSetting>();
  Transform* frame = box.transform.Find("Box");
  message->textTitle = &frame->Find("TextTitle")->gameObject();

  // Language: the flag and the code of the current language on the button.
  message->textLanguage = Caption(frame, "TextLanguage", RowY(0), En(AllLanguages::menuLanguage));
  // The button's own label stays empty because two children take its place: in the width of 170
  // the flag covers 14 to 65 and the language code 74 to 160.
  Button& language = MakeButton("ButtonLanguage", frame, Anchor::TopRight, {-22, -RowY(0)}, {170, kRowHeight},
                                Palette::kBlue, "", message, "ButtonLanguageClick");
  // The first flag goes with the "EN" label and the first text entries. With an empty list the
  // flag starts without a picture instead of reading an entry that does not exist.
  Image& flag = Panel("IconFlag", &language.transform(), Anchor::Left, {14, 0}, {51, 34}, Color::White(),
                      AllLanguages::listIconLang.empty() ? nullptr : AllLanguages::listIconLang[0]);
  flag.raycastTarget = false;
  message->iconFlag = &flag;
  message->valueLanguage =
      &Label("ValueLanguage", &language.transform(), Anchor::Right, {-10, 0}, {86, 40}, "EN", 22)
           .gameObject();

  message->textBGMusic = Caption(frame, "TextBGMusic", RowY(1), En(AllLanguages::menuBGMusic));
  message->valueVolumeBG =
      ValueButton(frame, "ButtonVolumeBG", RowY(1), En(AllLanguages::menuOn), message, "ButtonVolumeBGClick");
  message->textAGMusic = Caption(frame, "TextAGMusic", RowY(2), En(AllLanguages::menuActionSound));
  message->valueVolumeAT =
      ValueButton(frame, "ButtonVolumeAT", RowY(2), En(AllLanguages::menuOn), message, "ButtonVolumeATClick");
  message->textLevelEffect = Caption(frame, "TextLevelEffect", RowY(3), En(AllLanguages::menuLevelEffect));
  message->valueReducedEffect = ValueButton(frame, "ButtonReducedEffects", RowY(3),
                                            En(AllLanguages::menuHigh), message, "ButtonReducedEffects");
  // The sky row only shows its value: nothing changes it.
  message->textSkyEffect = Caption(frame, "TextSkyEffect", RowY(4), En(AllLanguages::menuSkyEffect));
  Image& sky = Panel("PanelSkyEffect", frame, Anchor::TopRight, {-22, -RowY(4)}, {170, kRowHeight},
                     Palette::kPanelLight);
  message->valueSkyEffect =
      &Label("ValueSkyEffect", &sky.transform(), Anchor::Stretch, {6, 4}, {}, En(AllLanguages::menuOff), 20)
           .gameObject();
  message->textSensitivity = Caption(frame, "TextSensitivity", RowY(5), En(AllLanguages::menuSensitivity));
  BuildSensitivitySlider(frame, RowY(5), message);
  message->textCompetitor = Caption(frame, "TextCompetitor", RowY(6), En(AllLanguages::menuCompititor));
  message->valueCountryEnemy = ValueButton(frame, "ButtonCountryEnemy", RowY(6),
                                           En(AllLanguages::menuCountry), message, "ButtonCountryEnemy");
  message->textCurvedWorld = Caption(frame, "TextCurvedWorld", RowY(7), En(AllLanguages::menuCurvedWorld));
  message->valueCurvedWorld = ValueButton(frame, "ButtonCurvedWorld", RowY(7), En(AllLanguages::menuOn),
                                          message, "ButtonCurvedWorld");

  // The extra 12 sets the actions apart from the rows: 80 + 8 * 56 + 12 = 540. With centres at
  // -100 and 100 and a width of 190, the two buttons keep a gap of 10.
  const float actions = RowY(8) + 12;
  message->textButtonPrivacyPolicy = LabelObject(
      MakeButton("ButtonPrivacyPolicy", frame, Anchor::Top, {-100, -actions}, {190, 52}, Palette::kPanelLight,
                 En(AllLanguages::menuPrivacyPolicy), message, "ButtonPrivacyPolicy", 18));
  message->textButtonQuitGame =
      LabelObject(MakeButton("ButtonQuitGame", frame, Anchor::Top, {100, -actions}, {190, 52}, Palette::kRed,
                             En(AllLanguages::menuQuitGame), message, "ButtonQuitGame", 18));
  MakeButton("ButtonClose", frame, Anchor::Bottom, {0, 20}, {180, 56}, Palette::kGreen, "OK", message,
             "ButtonCloseMessage", 24);
  return box;
}

/// The template row of the language list: a button with a flag and a name.
PrefabRef LanguageRow() {
  // Made on the first call and kept. Inside the width of 360 the flag covers 16 to 70 and the name
  // 90 to 340.
  static PrefabRef prefab = MakePrefab("Item", [] {
    RectTransform* rt = RectTransform::CreateElement("Item", nullptr, {360, kRowHeight});
    Image* bg = rt->gameObject().AddComponent<Image>();
    bg->SetPicture(RoundPanel());
    bg->SetSliceBorder(18);
    bg->SetColor(Palette::kPanelLight);
    auto* row = rt->gameObject().AddComponent<ButtonLanguage>();
    rt->gameObject().AddComponent<Button>()->onClick.AddListener(row, "ClickButton");
    auto* layout = rt->gameObject().AddComponent<LayoutElement>();
    // The stack that holds the rows needs a height for each one; it has to agree with the row
    // height used for the size of the list.
    layout->preferredHeight = kRowHeight;
    Image& flag = Panel("Avatar", &rt->transform(), Anchor::Left, {16, 0}, {54, 36}, Color::White());
    flag.raycastTarget = false;
    Text& name = Label("Name", &rt->transform(), Anchor::Left, {90, 0}, {250, 40}, "English", 24);
    name.SetAlignment(TextAnchor::MiddleLeft);
    return &rt->gameObject();
  });
  return prefab;
}

GameObject& BuildListLanguage(Transform* dialogs) {
  GameObject& box = SoundedDialog("listLanguageBox", dialogs, {400, 700}, En(AllLanguages::menuLanguage));
  auto* message = box.AddComponent<MessageListLanguage>();
  Transform* frame = box.transform.Find("Box");
  message->textTitle = &frame->Find("TextTitle")->gameObject();
  // There is room for eleven rows: 11 * (46 + 4) = 550, from 72 down to 622. The close button
  // starts at 700 - 16 - 52 = 632, so a longer list would run into it.
  RectTransform& content = Element("ContentList", frame, Anchor::Top, {0, -72}, {360, 11 * (kRowHeight + 4)});
  auto* stack = content.gameObject().AddComponent<VerticalLayoutGroup>();
  stack->spacing = 4;
  message->contentList = &content.gameObject();
  Engine::Current().Instantiate(LanguageRow(), &content.transform());
  MakeButton("ButtonClose", frame, Anchor::Bottom, {0, 16}, {180, 52}, Palette::kGreen, "OK", message,
             "CloseListLanguage", 24);
  return box;
}

}  // namespace

// Call this once the page's pause dialog has been set: its reference is copied into the language
// list here, and a later assignment to the page's field would not reach that copy.
void BuildSettingsDialogs(PageMainGame& page, Transform* dialogs) {
  GameObject& setting = BuildSetting(dialogs);
  GameObject& list = BuildListLanguage(dialogs);
  auto* message = setting.GetComponent<MessageSetting>();
  message->listLanguages = &list;
  auto* languages = list.GetComponent<MessageListLanguage>();
  languages->settingBox = &setting;
  languages->pauseBox = page.mesPauseGame;
  page.mesSetting = &setting;
  page.listLanguageBox = &list;
}

}  // namespace zk

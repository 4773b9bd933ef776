/*
 * Builds a two-tab dialog inside the frame named "Box" and stores its parts in the fields of a
 * MessageNetwork component, whose methods the buttons name. It then adds room controls to one
 * further box and an opening button to another, skipping either step when that box or its frame is
 * absent. Without a frame in networkBox it returns before building anything. The ranking tab, its
 * list template and the quick message start hidden.
 */
#include "content/NetworkDialog.h"

#include <string>

#include "content/UiKit.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "i18n/TextLoading.h"
#include "online/ListScroll.h"
#include "online/MessageNetwork.h"
#include "online/MessageRoom.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store/ButtonStatus.h"

namespace zk {

namespace {
using namespace UiKit;

// front() needs a non-empty set, and the returned reference is good only as long as that set
// lives.
const std::string& En(const Texts& texts) { return texts.front(); }
constexpr Color kRowText = Color(0.12f, 0.14f, 0.25f, 1);

// The columns are tightly packed. Counting from the left edge, the index takes 6 to 34, the avatar
// 36 to 72 and the name 80 to 270, while the score, placed from the right edge, takes 272 to 372
// of the 380. Widening one column means moving its neighbours.
GameObject& Row(const std::string& name, Transform* parent) {
  Image& row = Panel(name, parent, Anchor::Top, {0, -22}, {380, 42}, Color::White());
  Panel("Avatar", &row.transform(), Anchor::Left, {36, 0}, {36, 36}, Color::White(),
        Picture::Solid("AvatarNone", 4, 4, Color::FromBytes(190, 196, 214)));
  Label("Index", &row.transform(), Anchor::Left, {6, 0}, {28, 36}, "1", 20, kRowText);
  Label("Name", &row.transform(), Anchor::Left, {80, 0}, {190, 36}, "", 20, kRowText, true)
      .SetSupportRichText(false);  // other players' names, shown as typed
  Label("Score", &row.transform(), Anchor::Right, {-8, 0}, {100, 36}, "0", 20, kRowText);
  return row.gameObject();
}

GameObject& Loading(const std::string& name, Transform* parent) {
  Text& label = Label(name, parent, Anchor::Center, {0, 0}, {300, 50}, En(AllLanguages::topLoading), 26);
  auto* dots = label.gameObject().AddComponent<TextLoading>();
  // The component sits on the very label it is given, and originText keeps the plain text
  // separately from what the label shows.
  dots->textLoading = &label.gameObject();
  dots->originText = En(AllLanguages::topLoading);
  return label.gameObject();
}

GameObject& NameInput(const std::string& name, Transform* parent, Vector2 offset, const std::string& text) {
  Image& back = Panel(name, parent, Anchor::Top, offset, {340, 48}, Color::White());
  auto* field = back.gameObject().AddComponent<InputField>();
  field->characterLimit = 24;
  Text& label = Label("Text", &back.transform(), Anchor::Center, {0, 0}, {320, 44}, text, 24, kRowText, true);
  // The label covers the panel, so it must let pointer hits through to the panel, which carries
  // the InputField.
  label.raycastTarget = false;
  field->SetTextComponent(&label);
  // Callers get the background object and fetch the InputField from it.
  return back.gameObject();
}
}  // namespace

void BuildNetworkDialog(PageMainGame& page) {
  // networkBox must be set on entry, while roomBox and findOpponentsBox may be null.
  GameObject& box = *page.networkBox;
  Transform* frame = box.transform.Find("Box");
  if (!frame) return;
  if (auto* rect = frame->gameObject().GetComponent<RectTransform>()) rect->SetSizeDelta({420, 560});
  // The component has to exist before the buttons, which take it as the target of the methods they
  // name as strings.
  auto* network = box.AddComponent<MessageNetwork>();

  MakeButton("ButtonTabNetwork", frame, Anchor::Top, {-100, -14}, {180, 50}, Palette::kBlue,
             En(AllLanguages::menuOnline), network, "ButtonNetwork", 20);
  MakeButton("ButtonTabRanking", frame, Anchor::Top, {100, -14}, {180, 50}, Palette::kBlue,
             En(AllLanguages::topTopMultiplayer), network, "ButtonRanking", 20);

  RectTransform& tabA = Element("panelNetwork", frame, Anchor::Stretch, {0, 0}, {});
  network->panelNetwork = &tabA.gameObject();
  GameObject& play = NameInput("inputNamePlay", &tabA.transform(), {0, -100}, Modules::namePlayOnline);
  GameObject& room = NameInput("inputNameRoom", &tabA.transform(), {0, -160}, Modules::nameRoomOnline);
  // Both listeners drop the string they are handed and call a check that takes no argument. They
  // hold a plain pointer to the component, which sits on an ancestor of the input fields.
  play.GetComponent<InputField>()->onEndEdit.AddListener(
      [network](const std::string&) { network->CheckAndSavePlay(); }, "networkBox.SavePlay");
  room.GetComponent<InputField>()->onEndEdit.AddListener(
      [network](const std::string&) { network->CheckAndSaveRoom(); }, "networkBox.SaveRoom");
  network->inputNamePlay = &play;
  network->inputNameRoom = &room;
  // With the frame 560 high, its centre lies 280 below the top. The room input ends at 160 + 48 =
  // 208, and this list, centred 60 lower and 220 high, runs from 230 to 450.
  RectTransform& roomsA = Element("contentFullA", &tabA.transform(), Anchor::Center, {0, -60}, {380, 220});
  network->contentFullA = &roomsA.gameObject();
  network->contentListRoom =
      &Element("contentListRoom", &roomsA.transform(), Anchor::Top, {0, 0}, {380, 40}).gameObject();
  network->loadingTextA = &Loading("loadingTextA", &tabA.transform());

  RectTransform& tabB = Element("panelRanking", frame, Anchor::Stretch, {0, 0}, {});
  network->panelRanking = &tabB.gameObject();
  // The list ends 80 + 380 = 460 below the top, just clear of the close button, which starts at
  // 560 - 24 - 60 = 476.
  RectTransform& listB = Element("contentFullB", &tabB.transform(), Anchor::Top, {0, -80}, {380, 380});
  network->contentFullB = &listB.gameObject();
  MakeScrollableList(listB.gameObject());  // a long ranking scrolls inside its box
  network->pointListMultiPlayer = {0, 0, 0};
  // The builder makes its panel without a parent, and Instantiate places a copy under the ranking
  // tab. The nesting is panel, "Content", "Item".
  GameObject* temp = Engine::Current().Instantiate(
      MakePrefab(
          "listTempMultiPlayer",
          [] {
            RectTransform& panel = Element("listTempMultiPlayer", nullptr, Anchor::Top, {0, 0}, {380, 40});
            RectTransform& content = Element("Content", &panel.transform(), Anchor::Top, {0, 0}, {380, 40});
            Row("Item", &content.transform());
            return &panel.gameObject();
          }),
      &tabB.transform());
  temp->SetActive(false);
  network->listTempMultiPlayer = temp;
  // Uses the same Row builder as the template's "Item", so both have the same child names and
  // layout.
  network->listRow = MakePrefab("Item", [] { return &Row("Item", nullptr); });
  network->loadingTextB = &Loading("loadingTextB", &tabB.transform());
  // Both tabs stretch over the same frame, so one has to be off; the network tab is the one left
  // showing.
  tabB.gameObject().SetActive(false);

  Image& quick = Panel("quickMessageBox", frame, Anchor::Bottom, {0, 100}, {360, 60}, Palette::kPanelLight);
  network->quickMessageBox = &quick.gameObject();
  network->textContentMessage =
      &Label("textContentMessage", &quick.transform(), Anchor::Center, {0, 0}, {340, 52}, "", 22)
           .gameObject();
  quick.gameObject().SetActive(false);

  MakeButton("ButtonCloseBox", frame, Anchor::Bottom, {0, 24}, {180, 60}, Palette::kBlue,
             En(AllLanguages::menuCancel), network, "ButtonCloseBox", 24);

  // The room dialog of a live match: nothing opens it while there is no match server.
  if (Transform* roomFrame = page.roomBox ? page.roomBox->transform.Find("Box") : nullptr) {
    auto* room = page.roomBox->AddComponent<MessageRoom>();
    if (Transform* title = roomFrame->Find("TextTitle")) room->textTitleMessage = &title->gameObject();
    room->nameCompetitor =
        &Label("nameCompetitor", roomFrame, Anchor::Center, {0, 60}, {340, 50}, "COMPETITOR", 28)
             .gameObject();
    Button& kick = MakeButton("butKick", roomFrame, Anchor::Center, {-90, -30}, {160, 56}, Palette::kRed,
                              "KICK", room, "ButtonKick", 22);
    auto* status = kick.gameObject().AddComponent<ButtonStatus>();
    status->myBackground = kick.gameObject().GetComponent<Image>();
    if (Transform* label = kick.transform().Find("Text"))
      status->myText = label->gameObject().GetComponent<Text>();
    // Repeats the red given to MakeButton above, so the two have to be changed together.
    status->enableColorBackground = Palette::kRed;
    room->butKick = &kick.gameObject();
    room->butStart = &MakeButton("butStart", roomFrame, Anchor::Center, {90, -30}, {160, 56}, Palette::kGreen,
                                 "START", room, "ButtonStart", 22)
                          .gameObject();
    Button& close = MakeButton("ButtonClose", roomFrame, Anchor::Bottom, {0, 24}, {180, 60}, Palette::kBlue,
                               En(AllLanguages::menuCancel), room, "ButtonClose", 24);
    GameObject* target = page.roomBox;
    // This runs in addition to the ButtonClose method named above. It only fires the closing
    // trigger, and does nothing if the box has no Animator.
    close.onClick.AddListener(
        [target] {
          if (auto* a = target->GetComponent<Animator>()) a->SetTrigger("TriClose");
        },
        "roomBox.Close");
    // Comes after the assignments above, so that the reset finds the room's fields filled.
    room->ResetDefault();
  }

  // The find-opponents box leads to it.
  if (Transform* findFrame = page.findOpponentsBox ? page.findOpponentsBox->transform.Find("Box") : nullptr) {
    // No target or method name is given, because the listener below does all the work of a click.
    Button& open = MakeButton("ButtonOpenNetwork", findFrame, Anchor::Center, {0, 20}, {240, 64},
                              Palette::kGreen, En(AllLanguages::menuOnline), nullptr, "", 24);
    GameObject* target = &box;
    GameObject* finder = page.findOpponentsBox;
    // The two object pointers are captured by copy, so the listener does not refer to the page
    // parameter after this function returns.
    open.onClick.AddListener(
        [target, finder] {
          Modules::PlayAudioClipFree(Modules::audioButton);
          if (auto* a = finder->GetComponent<Animator>()) a->SetTrigger("TriClose");
          // The dialog is activated first, so that the trigger and CallStart reach an active
          // object.
          target->SetActive(true);
          SceneOps::SetTrigger(target, "TriOpen");
          SceneOps::CallOn(target, "CallStart");
        },
        "findOpponentsBox.OpenNetwork");
  }
}

}  // namespace zk

/*
 * Builds the mission and challenge dialogs and the children of the three run panels entirely from
 * code, then hands the results over as pointers. BuildDialogs makes one request host, and each box
 * builder adds its controller to a new dialog before Frame fills that controller's fields with the
 * shared parts. The builder then adds its own content panel, hidden at first, and stores the box
 * in the page. BuildRunPanels works the other way round: it takes panels the page already holds,
 * moves them and fills them. Buttons and the timer reach their methods through name strings, so
 * renaming a method means changing its string too.
 */
#include "content/MissionDialogs.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/Pictures.h"
#include "content/UiKit.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "i18n/AllLanguages.h"
#include "online/ChallengeController.h"
#include "online/MissionsController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {

using namespace UiKit;

// Labels are built with entry 0 of their texts. The result is a reference, so the Texts object
// must outlive its use.
const std::string& En(const Texts& t) { return t[0]; }

// The content panels are 372 wide, which leaves 24 on each side of the 420.
constexpr Vector2 kBoxSize{420, 560};

/// The reward panel stays up for a moment, then hides itself.
class PanelBonusTimer : public Behaviour {
 public:
  // HidePanel has to be listed here because OnEnable schedules it by name.
  ZK_BEHAVIOUR(PanelBonusTimer, ZK_METHOD(PanelBonusTimer, HidePanel))
  void HidePanel() { gameObject().SetActive(false); }

 protected:
  void OnEnable() override {
    // Drops a hide still pending from an earlier showing. Without this, a panel shown at 0 s,
    // switched off and shown again at 2 s would vanish at 2.5 s instead of 4.5 s.
    CancelInvoke("HidePanel");
    Invoke("HidePanel", 2.5f);
  }
};

// Makes a square icon that lets touches through. The disc is a placeholder for a later picture,
// and the white tint leaves that picture's own colours unchanged.
Image& IconImage(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, float side) {
  Image& image = Panel(name, parent, anchor, offset, {side, side}, Color::White(), Pictures::Disc(8));
  image.raycastTarget = false;
  image.SetPreserveAspect(true);
  return image;
}

/// The close button's cross, drawn once.
PictureRef CrossPicture() {
  static PictureRef cross = Pictures::Cross(64);
  return cross;
}

/// What both dialogs share: title, info line, note, no-offer label, the action button
/// and the close button. Returns the frame the content goes in.
Transform* Frame(OfferController& c, GameObject& box, const Texts& info, const Texts& note,
                 const Texts& noContent, OfferRequestHost* host, const std::string& actionMethod,
                 const std::string& closeMethod) {
  // Relies on Dialog having made a child "Box" with a "TextTitle" inside it; both lookups are used
  // directly.
  Transform* frame = box.transform.Find("Box");
  c.messageBox = &box;
  c.requestHost = host;
  c.textTitle = &frame->Find("TextTitle")->gameObject();
  Text& infoText =
      Label("TextInfo", frame, Anchor::Top, {0, -78}, {380, 40}, En(info), 24, Palette::kText, true);
  c.textInfo = &infoText.gameObject();
  Text& noteText = Label("TextNote", frame, Anchor::Bottom, {0, 104}, {372, 110}, En(note), 17,
                         Color(0.82f, 0.86f, 1, 1), true);
  // Long notes wrap to the label's width and then shrink from size 17 down to 11 to stay inside
  // it.
  noteText.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  noteText.SetBestFit(true, 11, 17);
  c.textNote = &noteText.gameObject();
  // Sits at the same centre point as the content panel that each builder adds, so the two are
  // meant to be shown in turn.
  Text& none = Label("TextNoContent", frame, Anchor::Center, {0, 40}, {360, 60}, En(noContent), 30,
                     Color(0.7f, 0.74f, 0.9f, 1));
  c.textNoContent = &none.gameObject();
  Button& action = MakeButton("ButtonApplyCancel", frame, Anchor::Bottom, {0, 26}, {220, 64}, c.colorApply,
                              En(AllLanguages::menuApply), &c, actionMethod, 26);
  c.imageButApplyCancel = &action.gameObject();
  // The caption is the button's child named "Text"; it is kept separately so that it can change
  // along with the button.
  c.textApplyCancel = &action.transform().Find("Text")->gameObject();
  // Closing needs no words: a cross in the header's corner.
  IconButton("ButtonClose", frame, Anchor::TopRight, {-14, -14}, {48, 48}, Palette::kBlue, CrossPicture(), &c,
             closeMethod);
  return frame;
}

void BuildMissionsBox(PageMainGame& page, Transform* dialogs, OfferRequestHost* host) {
  GameObject& box = Dialog("missionsBox", dialogs, kBoxSize, En(AllLanguages::menuMissions));
  auto* c = box.AddComponent<MissionsController>();
  // The controller must already be on the box, since Frame writes into it and binds the buttons to
  // it by these method names.
  Transform* frame = Frame(*c, box, AllLanguages::menuTitleMissions, AllLanguages::menuNoteMissions,
                           AllLanguages::menuNoMissions, host, "ButtonApplyCancelClick", "ButtonCloseClick");
  // What to collect, an arrow, and what it pays.
  Image& content = Panel("ParentContent", frame, Anchor::Center, {0, 40}, {372, 170}, Palette::kPanelLight);
  content.raycastTarget = false;
  Transform* ct = &content.transform();
  // The two columns mirror each other 112 to either side of the arrow, each with its count below
  // the icon.
  c->iconRequire = &IconImage("IconRequire", ct, Anchor::Center, {-112, 18}, 96).gameObject();
  c->numRequire = &Label("NumRequire", ct, Anchor::Center, {-112, -58}, {150, 44}, "x0", 32).gameObject();
  Image& arrow = IconImage("Arrow", ct, Anchor::Center, {0, 10}, 60);
  arrow.SetPicture(Pictures::Arrow(96));
  arrow.SetColor(Palette::kAccent);
  arrow.transform().SetLocalEulerAngles({0, 0, 180});  // the picture points left
  c->iconResult = &IconImage("IconResult", ct, Anchor::Center, {112, 18}, 96).gameObject();
  c->numResult =
      &Label("NumResult", ct, Anchor::Center, {112, -58}, {150, 44}, "x0", 32, Palette::kAccent).gameObject();
  c->parentContent = &content.gameObject();
  // Keeps the placeholder discs and "x0" counts out of sight until the panel is activated.
  content.gameObject().SetActive(false);
  page.missionsBox = &box;
}

void BuildChallengeBox(PageMainGame& page, Transform* dialogs, OfferRequestHost* host) {
  GameObject& box = Dialog("challengeBox", dialogs, kBoxSize, En(AllLanguages::menuChallenge));
  auto* c = box.AddComponent<ChallengeController>();
  Transform* frame = Frame(*c, box, AllLanguages::menuTitleChallenge, AllLanguages::menuNoteChallenge,
                           AllLanguages::menuNoChallenge, host, "ButtonApplyCancelClick", "ButtonCloseClick");
  Image& content = Panel("ParentContent", frame, Anchor::Center, {0, 40}, {372, 170}, Palette::kPanelLight);
  content.raycastTarget = false;
  Text& word = Label("TextValueText", &content.transform(), Anchor::Center, {0, 0}, {350, 120}, "", 72,
                     Palette::kAccent);
  // A short word shows at size 72, and a longer one shrinks, down to 24, to fit the 350 width.
  word.SetBestFit(true, 24, 72);
  c->textValueText = &word.gameObject();
  c->parentContent = &content.gameObject();
  content.gameObject().SetActive(false);
  page.challengeBox = &box;
}

/// The template of a challenge letter on the run panel: copies are made per letter.
PrefabRef LetterPrefab() {
  // The static keeps one template for all later calls.
  static PrefabRef prefab = MakePrefab("Text", [] {
    RectTransform* rt = RectTransform::CreateElement("Text", nullptr, {44, 52});
    Image* tile = rt->gameObject().AddComponent<Image>();
    tile->SetPicture(RoundPanel());
    // The 12-wide border is not stretched, so the round corners keep their shape at the tile's
    // size.
    tile->SetSliceBorder(12);
    tile->raycastTarget = false;
    Text& letter = Label("Letter", &rt->transform(), Anchor::Stretch, {0, 0}, {}, "A", 36);
    letter.SetAlignment(TextAnchor::MiddleCenter);
    letter.raycastTarget = false;
    return &rt->gameObject();
  });
  return prefab;
}

/// Moves an already made panel: anchor and pivot at the same point of the parent.
void Place(GameObject& panel, Vector2 anchor, Vector2 offset, Vector2 size) {
  // For example, anchor {1, 1} with offset {-10, -150} puts the panel's top right corner 10 left
  // of and 150 below the parent's. A panel without a RectTransform stays where it is.
  if (RectTransform* rt = panel.GetComponent<RectTransform>()) rt->Set(anchor, anchor, anchor, offset, size);
}

}  // namespace

void MissionDialogs::BuildDialogs(PageMainGame& page, Transform* dialogs) {
  // The host has its own object beside the boxes, so hiding a box does not switch it off. Both
  // controllers share it.
  GameObject* hostObject = GameObject::Create("OfferRequests", dialogs);
  auto* host = hostObject->AddComponent<OfferRequestHost>();
  BuildMissionsBox(page, dialogs, host);
  BuildChallengeBox(page, dialogs, host);
}

// A panel the page lacks is skipped without affecting the others. Each call adds new children, so
// call it once per page.
void MissionDialogs::BuildRunPanels(PageMainGame& page) {
  // The mission counter under the score, on the right: the item's icon and "2/5".
  if (GameObject* missions = page.panelMissions) {
    Place(*missions, {1, 1}, {-10, -150}, {150, 56});
    Image& back = Panel("Back", &missions->transform, Anchor::Stretch, {0, 0}, {}, Palette::kPanel);
    back.raycastTarget = false;
    IconImage("IconMissions", &missions->transform, Anchor::Left, {6, 0}, 48);
    // The text component is one level down, in a child with the same name as this element.
    RectTransform& outer = Element("TextMissions", &missions->transform, Anchor::Right, {-6, 0}, {90, 50});
    Text& count = Label("TextMissions", &outer.transform(), Anchor::Stretch, {0, 0}, {}, "0/0", 28);
    count.SetAlignment(TextAnchor::MiddleCenter);
    count.raycastTarget = false;
  }
  // The challenge word across the top, the collected letters lit.
  if (GameObject* challenge = page.panelChallenge) {
    Place(*challenge, {0.5f, 1}, {0, -214}, {360, 64});
    Image& back = Panel("Back", &challenge->transform, Anchor::Stretch, {0, 0}, {}, Palette::kPanel);
    back.raycastTarget = false;
    // Seven letters need 6 x 48 + 44 = 332 of the 340; an eighth would need 380.
    RectTransform& content = Element("Content", &challenge->transform, Anchor::Center, {0, 0}, {340, 56});
    // Letters are 44 wide and placed 48 apart, so a word of up to seven fits.
    GameObject* first = Engine::Current().Instantiate(LetterPrefab(), &content.transform());
    first->transform.SetLocalPosition({0, 0, 0});
  }
  // The reward: child 1 holds the icon, the amount and the title.
  if (GameObject* bonus = page.panelBonus) {
    Place(*bonus, {0.5f, 0.5f}, {0, 150}, {300, 150});
    // Made before "Reward" so that it takes child index 0 and is drawn behind it.
    Image& back = Panel("Back", &bonus->transform, Anchor::Stretch, {0, 0}, {}, Palette::kPanel);
    back.raycastTarget = false;
    RectTransform& reward = Element("Reward", &bonus->transform, Anchor::Stretch, {0, 0}, {});
    IconImage("Icon", &reward.transform(), Anchor::Center, {-60, -12}, 84);
    Label("Amount", &reward.transform(), Anchor::Center, {56, -12}, {140, 60}, "x0", 40, Palette::kAccent)
        .raycastTarget = false;
    Label("Title", &reward.transform(), Anchor::Top, {0, -6}, {280, 40}, "", 26).raycastTarget = false;
    // The timer sits on the panel itself, so switching the panel on starts the countdown that
    // switches it off.
    bonus->AddComponent<PanelBonusTimer>();
  }
}

}  // namespace zk

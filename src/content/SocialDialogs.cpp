/*
 * Puts together the menu's three social dialogs and two round buttons out of UiKit parts.
 * SocialDialog does the shared work: it takes a hidden box from Dialog, adds the Message
 * component, fills the frame and gives the message pointers to its labels. Clicks reach their
 * handlers by method name, on the message for dialog buttons and on the page for menu buttons. The
 * finished boxes are handed over through fields of the page. The icons are drawn from shape
 * functions that are negative inside the figure.
 */
#include "content/SocialDialogs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "content/Pictures.h"
#include "content/UiKit.h"
#include "core/PageMainGame.h"
#include "i18n/AllLanguages.h"
#include "online/MessageInviteFB.h"
#include "online/MessageRate.h"
#include "online/MessageShareFB.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {

using namespace UiKit;

// Entry 0 is the text put on the labels at build time; Label in UiKit likewise picks its font for
// language 0.
const std::string& En(const Texts& t) { return t[0]; }

// Signed distance from (x, y) to a thick line with round ends, negative inside. t is how far along
// a-b the nearest point lies, clamped so that points past an end measure to that end. With a = (0,
// 0), b = (10, 0) and halfWidth 1, the point (12, 0) gives t = 1.2, clamped to 1, and a distance
// of 2 - 1 = 1. The two ends must differ, or the division is by zero.
float Segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.f, 1.f);
  return std::hypot(px - dx * t, py - dy * t) - halfWidth;
}

/// Three joined dots: the usual sign for handing something on.
PictureRef ShareIcon(int size) {
  const float s = static_cast<float>(size);
  const float r = s * 0.13f;
  // Positions and radius are fractions of the size, so the figure keeps its proportions at 128 and
  // at 64. At 128 the middle dot sits at (33.28, 64) with a radius of 16.64.
  const float ax = s * 0.72f, ay = s * 0.22f, bx = s * 0.26f, by = s * 0.5f, cx = s * 0.72f, cy = s * 0.78f;
  return Pictures::Draw(
      "ShareIcon", size, size,
      [=](float x, float y) {
        const float dots = std::min(
            {std::hypot(x - ax, y - ay) - r, std::hypot(x - bx, y - by) - r, std::hypot(x - cx, y - cy) - r});
        const float lines =
            std::min(Segment(x, y, ax, ay, bx, by, s * 0.04f), Segment(x, y, bx, by, cx, cy, s * 0.04f));
        // The smaller of two signed distances is the union of the shapes, so dots and lines merge
        // without a seam.
        return std::min(dots, lines);
      },
      [](float, float) { return Color::White(); });
}

/// A five-pointed star in gold.
PictureRef StarIcon(int size) {
  const float s = static_cast<float>(size), c = s / 2;
  constexpr float kPi = 3.14159265f;
  return Pictures::Draw(
      "StarIcon", size, size,
      [=](float x, float y) {
        // Distance to a star: the radius it reaches at this angle, between inner and outer.
        const float dx = x - c, dy = c - y;
        const float angle = std::atan2(dx, dy);  // 0 at the top point
        const float sector = 2 * kPi / 5;
        // Folds the angle into one fifth of the circle: a is 0 at a point of the star and 1 in the
        // notch halfway to the next. The ten added sectors keep the fmod argument positive, as
        // atan2 can go down to -pi, which is -2.5 sectors.
        const float a =
            std::fabs(std::fmod(angle + 10 * sector + sector / 2, sector) - sector / 2) / (sector / 2);
        // The edge runs from 0.47 of the size at a point to 0.2 in a notch, so from 45.12 to 19.2
        // at size 96. The power of 1.4 bends the sides inward. The result is measured along the
        // ray from the centre, so its sign is exact but its amount is not the true distance to a
        // side.
        const float reach = s * 0.2f + (s * 0.47f - s * 0.2f) * std::pow(1 - a, 1.4f);
        return std::hypot(dx, dy) - reach;
      },
      [=](float, float y) {
        return Color::Lerp(Color::FromBytes(255, 232, 110), Color::FromBytes(255, 165, 20), y / s);
      });
}

// Needs a button made with a non-empty text, because MakeButton adds the "Text" child only then.
GameObject* LabelOf(Button& b) { return &b.transform().Find("Text")->gameObject(); }

/// A dialog with a picture under its title, the note, and a close and an action button
/// side by side; the message's labels point into it.
template <class Message>
GameObject& SocialDialog(const std::string& name, Transform* dialogs, const Texts& title, const Texts& note,
                         const Texts& action, const std::string& method, PictureRef picture, int pictures,
                         Color actionColor) {
  const Vector2 size{400, 420};
  // The message sits on the dialog's outer object, while the contents go into its "Box" child. The
  // title must not be empty, since Dialog creates the "TextTitle" looked up below only for a
  // non-empty one.
  GameObject& box = Dialog(name, dialogs, size, En(title));
  auto* message = box.AddComponent<Message>();
  Transform* frame = box.transform.Find("Box");
  message->textTitle = &frame->Find("TextTitle")->gameObject();

  // The pictures stand on a light band under the header.
  Panel("PictureBand", frame, Anchor::Top, {0, -72}, {size.x - 40, 118}, Palette::kPanelLight);
  const float step = pictures > 1 ? 62.f : 0.f;
  // Centres the row on the band. Five pictures give a step of 62 and a first offset of -124, so
  // they stand at -124, -62, 0, 62 and 124; a single one stands at 0.
  const float first = -step * static_cast<float>(pictures - 1) / 2;
  for (int i = 0; i < pictures; ++i) {
    // At 56 wide and 62 apart, neighbours in a row keep a gap of 6. The Top preset places the
    // upper edge, hence the half height added to the offset below.
    const float big = pictures > 1 ? 56.f : 96.f;
    // Centred on the band, whose middle is 131 below the box's top.
    Panel("Picture", frame, Anchor::Top, {first + step * static_cast<float>(i), -131 + big / 2}, {big, big},
          Color::White(), picture)
        .raycastTarget = false;
  }

  Text& text = Label("TextNote", frame, Anchor::Center, {0, -40}, {size.x - 48, 112}, En(note), 22,
                     Palette::kText, true);
  // Wrapping and best fit work as a pair: a long translation breaks into lines first and shrinks
  // towards 14 if those do not fit the height of 112.
  text.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  text.SetBestFit(true, 14, 22);
  message->textNote = &text.gameObject();

  // Two buttons of 172 at -96 and 96 leave 20 between them and 18 to each side of the 400 wide
  // box. Each Message type used with this template has to answer to "ButtonCloseClick" as well as
  // to its own action method.
  Button& close = MakeButton("ButtonClose", frame, Anchor::Bottom, {-96, 26}, {172, 64}, Palette::kBlue,
                             En(AllLanguages::menuCancel), message, "ButtonCloseClick", 22);
  (void)close;
  Button& act = MakeButton("ButtonAction", frame, Anchor::Bottom, {96, 26}, {172, 64}, actionColor,
                           En(action), message, method, 22);
  // Raises the lower limit of 10 that MakeButton has set for its label to 12.
  if (auto* label = act.transform().Find("Text")->gameObject().GetComponent<Text>())
    label->SetBestFit(true, 12, 22);
  message->textButton = LabelOf(act);
  return box;
}

}  // namespace

// Each icon is drawn once here and then shared: the five stars use one picture, and so do the
// share and invitation dialogs.
void BuildSocialDialogs(PageMainGame& page, Transform* dialogs) {
  const PictureRef share = ShareIcon(128), star = StarIcon(96);
  page.rateBox =
      &SocialDialog<MessageRate>("rateBox", dialogs, AllLanguages::menuRate, AllLanguages::menuNoteRate,
                                 AllLanguages::menuButtonRate, "ButtonRateClick", star, 5, Palette::kGreen);
  page.shareFBBox = &SocialDialog<MessageShareFB>("shareFBBox", dialogs, AllLanguages::menuShare,
                                                  AllLanguages::menuNoteShare, AllLanguages::menuButtonShare,
                                                  "ButtonShareClick", share, 1, Palette::kPink);
  page.inviteFBBox = &SocialDialog<MessageInviteFB>(
      "inviteFBBox", dialogs, AllLanguages::menuInvite, AllLanguages::menuNoteInvite,
      AllLanguages::menuButtonInvite, "ButtonInviteClick", share, 1, Palette::kPink);
}

// The buttons are 56 high and start 68 apart, which leaves a gap of 12. The method names are plain
// strings, so their spelling is part of the link to the page and has to change on both sides
// together.
void BuildSocialMenuButtons(PageMainGame& page, Transform* menu) {
  IconButton("ButtonShare", menu, Anchor::TopLeft, {16, -84}, {56, 56}, Palette::kPink, ShareIcon(64), &page,
             "ButtonShareFacebook");
  IconButton("ButtonRateStore", menu, Anchor::TopLeft, {16, -152}, {56, 56}, Palette::kPanel, StarIcon(64),
             &page, "ButtonRateClickkk");
}

}  // namespace zk

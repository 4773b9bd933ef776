/*
 * Builds interface elements in layers. Element turns an anchor preset into a placed rectangle,
 * Panel and Label put an image or a text on it, and MakeButton, IconButton and Dialog combine
 * those. The child names given here, such as "Text", "Box" and "TextTitle", are what callers use
 * to find the parts again, so they belong to the contract. Panels without a picture of their own
 * share one rounded picture.
 */
#include "content/UiKit.h"

#include "content/Pictures.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/anim/DialogAnimations.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk::UiKit {

namespace {
struct Preset {
  Vector2 anchor;
  Vector2 pivot;
};
// For the nine fixed presets the pivot equals the anchor, so an offset runs from the parent's edge
// or corner to the same edge or corner of the element. Y grows upwards: Top with {0, -72} puts the
// element's upper edge 72 below the parent's.
Preset PresetOf(Anchor a) {
  switch (a) {
    case Anchor::Center: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}};
    case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}};
    case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}};
    case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}};
    case Anchor::TopLeft: return {{0, 1}, {0, 1}};
    case Anchor::TopRight: return {{1, 1}, {1, 1}};
    case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
    case Anchor::BottomRight: return {{1, 0}, {1, 0}};
    // Element handles Stretch itself and does not come here for it.
    case Anchor::Stretch: return {{0, 0}, {0.5f, 0.5f}};
  }
  return {{0.5f, 0.5f}, {0.5f, 0.5f}};
}
}  // namespace

// Drawn on the first call and kept for the life of the process. The corner radius of 18 has to
// match the slice border set in Panel.
PictureRef RoundPanel() {
  static PictureRef panel = Pictures::RoundedRect(64, 64, 18);
  return panel;
}

GameObject& CanvasRoot(const std::string& name, Transform* parent, int order) {
  GameObject& root = RectTransform::CreateElement(name, parent, {480, 800})->gameObject();
  Canvas* canvas = root.AddComponent<Canvas>();
  canvas->referenceResolution = {480, 800};
  canvas->matchWidthOrHeight = 0.5f;
  canvas->sortingOrder = order;
  return root;
}

// With Stretch, the offset is a margin on both sides and the size does not shape the result: {6,
// 4} insets the element by 6 left and right and by 4 above and below. The other presets use offset
// and size as given.
RectTransform& Element(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset,
                       Vector2 size) {
  RectTransform* rt = RectTransform::CreateElement(name, parent, size, offset);
  if (anchor == Anchor::Stretch) {
    rt->Stretch();
    rt->SetOffsetMin(offset);
    rt->SetOffsetMax(Vector2{0, 0} - offset);
    return *rt;
  }
  Preset p = PresetOf(anchor);
  rt->Set(p.anchor, p.anchor, p.pivot, offset, size);
  return *rt;
}

Image& Panel(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, Vector2 size,
             Color color, PictureRef picture) {
  RectTransform& rt = Element(name, parent, anchor, offset, size);
  Image* img = rt.gameObject().AddComponent<Image>();
  // A null picture means the shared rounded panel. A picture passed in gets no slice border, so it
  // scales as a whole.
  img->SetPicture(picture ? picture : RoundPanel());
  if (!picture) img->SetSliceBorder(18);  // round corners stay round on any size
  img->SetColor(color);
  return *img;
}

Text& Label(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, Vector2 size,
            const std::string& text, float fontSize, Color color, bool body) {
  RectTransform& rt = Element(name, parent, anchor, offset, size);
  Text* t = rt.gameObject().AddComponent<Text>();
  t->SetFont(FontRegistry::Default().LanguageFont(0, body ? FontSlot::B : FontSlot::A));
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetSupportRichText(true);
  // Labels stay out of hit testing, so a tap on a button's text reaches the button below it.
  t->raycastTarget = false;
  t->SetText(text);
  return *t;
}

// A null target leaves the button without a listener. An empty text leaves it without a "Text"
// child, which IconButton relies on to keep room for its icon.
Button& MakeButton(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, Vector2 size,
                   Color color, const std::string& text, Behaviour* target, const std::string& method,
                   float fontSize) {
  Image& bg = Panel(name, parent, anchor, offset, size, color);
  Button* b = bg.gameObject().AddComponent<Button>();
  if (target) b->onClick.AddListener(target, method);
  if (!text.empty()) {
    Text& t = Label("Text", &bg.transform(), Anchor::Stretch, {6, 4}, {}, text, fontSize);
    // The given font size is the upper limit; longer texts shrink, down to 10.
    t.SetBestFit(true, 10, fontSize);
  }
  return *b;
}

Button& IconButton(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, Vector2 size,
                   Color color, PictureRef icon, Behaviour* target, const std::string& method) {
  Button& b = MakeButton(name, parent, anchor, offset, size, color, "", target, method);
  // The icon takes 0.62 of the button, so 34.72 on a button of 56, and leaves taps to the
  // background.
  Image& ic = Panel("Icon", &b.transform(), Anchor::Center, {0, 0}, size * 0.62f, Color::White(), icon);
  ic.raycastTarget = false;
  return b;
}

// Returns the outer object with the animator, not the visible frame, so contents have to be added
// under its "Box" child. The dimmer is created before the frame because siblings draw in order.
GameObject& Dialog(const std::string& name, Transform* parent, Vector2 size, const std::string& title) {
  RectTransform& root = Element(name, parent, Anchor::Stretch, {0, 0}, {});
  GameObject& box = root.gameObject();
  box.AddComponent<CanvasGroup>();
  // The solid picture replaces the rounded default, which would leave the screen's corners
  // undimmed.
  Image& dim = Panel("Dimmer", &root.transform(), Anchor::Stretch, {0, 0}, {}, Palette::kDimmer,
                     Picture::Solid("White", 4, 4, Color::White()));
  (void)dim;
  Image& frame = Panel("Box", &root.transform(), Anchor::Center, {0, 0}, size, Palette::kDialogBox);
  Panel("Header", &frame.transform(), Anchor::Top, {0, -8}, {size.x - 16, 56}, Palette::kDialogHeader);
  // Without a title there is no "TextTitle" child to find.
  if (!title.empty())
    Label("TextTitle", &frame.transform(), Anchor::Top, {0, -12}, {size.x - 40, 48}, title, 28,
          Palette::kAccent);
  box.AddComponent<Animator>()->SetController(MakeDialogController());
  box.SetActive(false);
  return box;
}

}  // namespace zk::UiKit

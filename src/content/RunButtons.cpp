/*
 * Supplies the templates for the run's buy button and its two countdown panels. Each prefab is a
 * function-local static, so later calls return the same one. Both kinds are interface elements
 * that also carry a 2D body and a box, which lets them stack by physics, so the drawn size and the
 * collider size have to be changed together.
 */
#include "content/RunButtons.h"

#include "content/Pictures.h"
#include "content/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/DialogAnimations.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "store/ButtonItemBuy.h"

namespace zk {

PrefabRef ButtonItemBuyTemplate() {
  static PrefabRef prefab = MakePrefab("ButtonItemBuy", [] {
    using namespace UiKit;
    Image& bg = Panel("ButtonItemBuy", nullptr, Anchor::Bottom, {0, 0}, {84, 84}, Palette::kPanelLight);
    GameObject& o = bg.gameObject();
    auto* item = o.AddComponent<ButtonItemBuy>();
    o.AddComponent<Button>()->onClick.AddListener(item, "ClickButton");
    Panel("Icon", &o.transform, Anchor::Center, {0, 6}, {56, 56}, Color::White(), Pictures::Boost(96))
        .raycastTarget = false;
    Label("Number", &o.transform, Anchor::BottomRight, {-4, 2}, {40, 28}, "0", 22, Palette::kAccent);
    // The lock shade covers the whole button but ignores raycasts, so taps still reach the button
    // below. Just its Image component is switched off, which does not hide children; that is why
    // "Bar" is deactivated separately.
    Image& lock = Panel("IconLock", &o.transform, Anchor::Center, {0, 0}, {84, 84}, Color(0, 0, 0, 0.55f));
    lock.raycastTarget = false;
    lock.SetEnabled(false);
    GameObject& bar =
        Panel("Bar", &lock.transform(), Anchor::Center, {0, 0}, {44, 10}, Palette::kRed).gameObject();
    bar.SetActive(false);
    // The column of buttons falls onto the holder's floor and onto each other.
    auto* body = o.AddComponent<Rigidbody2D>();
    body->SetGravityScale(200);  // interface units are pixels: fall briskly
    auto* box = o.AddComponent<BoxCollider2D>();
    box->SetSize({84, 84});
    // The element's pivot is at its bottom centre, so the box is raised by half its height, 84 / 2
    // = 42.
    box->SetOffset({0, 42});
    o.AddComponent<Animator>()->SetController(MakeDialogController({0.2f, 0.2f, 0.6f, "", "AddForeDown"}));
    return &o;
  });
  return prefab;
}

PrefabRef CountdownPanelTemplate(bool rightColumn) {
  auto build = [](bool right) {
    using namespace UiKit;
    Image& bg = Panel(right ? "PanelShowItemRight" : "PanelShowItemLeft", nullptr, Anchor::BottomLeft, {0, 0},
                      {230, 56}, Palette::kPanelLight);
    GameObject& o = bg.gameObject();
    Panel("Icon", &o.transform, Anchor::Left, {30, 0}, {48, 48}, Color::White(), Pictures::Disc(64))
        .raycastTarget = false;
    // The bar is the countdown the player watches mid-run: tall enough to read at a glance.
    Panel("RunTimeBack", &o.transform, Anchor::Left, {62, 0}, {130, 24}, Color(0, 0, 0, 0.55f))
        .raycastTarget = false;
    Image& bar = Panel("RunTime", &o.transform, Anchor::Left, {62, 0}, {130, 24}, Palette::kAccent);
    bar.raycastTarget = false;
    // The bar drains through its fill amount, not its width: at 0.25 it draws 32.5 of its 130
    // units, and the dark back of the same size shows the rest.
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillOrigin(0);
    bar.SetFillAmount(1);
    Label("Number", &o.transform, Anchor::Right, {-6, 0}, {40, 40}, "", 24, Palette::kAccent);
    // A column of panels rests on the holder's floor and on each other.
    auto* body = o.AddComponent<Rigidbody2D>();
    body->SetGravityScale(200);
    auto* box = o.AddComponent<BoxCollider2D>();
    box->SetSize({230, 56});
    // Here the pivot is the bottom left corner, so the centre lies at (230 / 2, 56 / 2).
    box->SetOffset({115, 28});
    o.AddComponent<Animator>()->SetController(MakeDialogController({0.2f, 0.25f, 0.6f, "", ""}));
    return &o;
  };
  // The first call sets up both columns, whichever was asked for. The builder is captured by
  // value, so it does not depend on this function's local variable still existing.
  static PrefabRef left = MakePrefab("PanelShowItemLeft", [build] { return build(false); });
  static PrefabRef right = MakePrefab("PanelShowItemRight", [build] { return build(true); });
  return rightColumn ? right : left;
}

}  // namespace zk

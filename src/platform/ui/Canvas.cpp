/*
 * Fits a canvas to the screen so that the layout below it can use reference units while world
 * space stays in pixels. FitToScreen derives the scale, sizes the rectangle with it and cancels
 * the parents' placement; enabling and disabling keep the event system's list of canvases current.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace zk {

float Canvas::ScaleFactorFor(int w, int h) const {
  float rw = referenceResolution.x > 0 ? static_cast<float>(w) / referenceResolution.x : 1.f;
  float rh = referenceResolution.y > 0 ? static_cast<float>(h) / referenceResolution.y : 1.f;
  float m = Mathf::Clamp01(matchWidthOrHeight);
  // Blending logarithms lets doubling and halving cancel out: ratios of 2 and 0.5 with m = 0.5
  // give 1, where a plain average gives 1.25.
  float s =
      std::exp2(Mathf::LerpUnclamped(std::log2(std::max(rw, 1e-6f)), std::log2(std::max(rh, 1e-6f)), m));
  // Keeps scale_ above zero, as FitToScreen divides by it.
  return s > 1e-6f ? s : 1.f;
}

Vector2 Canvas::Size() const {
  if (auto* rt = gameObject().GetComponent<RectTransform>()) return rt->Size();
  return {};
}

bool Canvas::IsRoot() const {
  for (const Transform* t = transform().Parent(); t; t = t->Parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::FitToScreen(int w, int h) {
  scale_ = ScaleFactorFor(w, h);
  RectTransform& rt = RectTransform::Of(gameObject());
  if (rt.Pivot() != Vector2{0.5f, 0.5f} || rt.AnchorMin() != Vector2{} || rt.AnchorMax() != Vector2{})
    rt.Set({}, {}, {0.5f, 0.5f}, rt.AnchoredPosition(), rt.SizeDelta());
  rt.SetSizeDelta({static_cast<float>(w) / scale_, static_cast<float>(h) / scale_});
  // The canvas ignores whatever 3D placement its parents have: its world space is the screen.
  Transform& t = transform();
  Vector3 centre{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, 0};
  Vector3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector3::One();
  auto div = [](float a, float b) { return b != 0 ? a / b : a; };
  Vector3 scale{div(scale_, parentScale.x), div(scale_, parentScale.y), div(1.f, parentScale.z)};
  // Placement is written only when it is off by more than a tolerance, so an unmoved canvas is not
  // touched on each fit.
  if (Vector3::Distance(t.Position(), centre) > 1e-4f) t.SetPosition(centre);
  if (Quaternion::Angle(t.Rotation(), Quaternion::Identity()) > 1e-3f) t.SetRotation(Quaternion::Identity());
  if (Vector3::Distance(t.LocalScale(), scale) > 1e-6f) t.SetLocalScale(scale);
}

void Canvas::OnEnable() {
  // Without an event system nothing happens here; EventSystem::Install registers canvases that are
  // already enabled.
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* es = e->GetSystem<EventSystem>()) es->Register(*this);
}

void Canvas::OnDisable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* es = e->GetSystem<EventSystem>()) es->Unregister(*this);
}

}  // namespace zk

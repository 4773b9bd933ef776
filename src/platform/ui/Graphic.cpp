/*
 * Holds the colour, tint and change counter of a drawn element and turns them into a mesh. Setters
 * raise the counter only on a real change, so setting the same value again causes no rebuild.
 * BuildMesh lets the subclass fill in the shape through PopulateMesh, then runs the mesh effects
 * and finally fades the result.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace zk {

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  MarkDirty();
}

void Graphic::SetStateTint(Color c) {
  if (c == tint_) return;
  tint_ = c;
  MarkDirty();
}

float Graphic::InheritedAlpha() const {
  float a = 1;
  for (const Transform* t = &transform(); t; t = t->Parent())
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>()) a *= g->alpha;
  return a;
}

Color Graphic::DrawColor() const {
  Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  c.a *= InheritedAlpha();
  return c;
}

RectTransform* Graphic::GetRectTransform() const {
  // The cached reference is looked up again once it is empty or its transform is being destroyed.
  if (RectTransform* rt = rt_.Get(); rt && !rt->IsDestroying()) return rt;
  rt_ = gameObject().GetComponent<RectTransform>();
  return rt_.Get();
}

Canvas* Graphic::GetCanvas() const {
  Canvas* found = nullptr;
  // The walk goes on to the root and keeps the last match, so a nested canvas yields to the
  // outermost one.
  for (const Transform* t = &transform(); t; t = t->Parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

void Graphic::PopulateMesh(UiMesh& out, Color vc) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return;
  UiRect r = rt->Rect();
  out.AddQuad({{r.x, r.y}, {0, 0}, vc}, {{r.x + r.width, r.y}, {1, 0}, vc},
              {{r.x + r.width, r.y + r.height}, {1, 1}, vc}, {{r.x, r.y + r.height}, {0, 1}, vc});
}

void Graphic::BuildMesh(UiMesh& out, float alpha) const {
  out.Clear();
  Color vc{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  PopulateMesh(out, vc);
  for (auto* effect : gameObject().GetComponents<MeshEffect>())
    if (effect->IsActiveAndEnabled()) effect->ModifyMesh(out);
  // The group alpha comes last because an effect may overwrite the vertex colours, as a gradient
  // does, and would otherwise undo the fade.
  if (alpha != 1)
    for (UiVertex& v : out.vertices) v.color.a *= alpha;
}

}  // namespace zk

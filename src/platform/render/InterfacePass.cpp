#include "platform/render/InterfacePass.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/text/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace zk {

namespace {

Vector2 ToScreen(const Matrix4x4& m, Vector2 p) {
  Vector3 s = m.MultiplyPoint({p.x, p.y, 0});
  return {s.x, s.y};
}

float CanvasScale(const UiDrawItem& item) { return item.canvas ? item.canvas->ScaleFactor() : 1.f; }

}  // namespace

void InterfacePass::Fill(Engine& engine, OverlayDrawList& list) {
  EventSystem* events = engine.GetSystem<EventSystem>();
  if (!events) return;
  events->PrepareFrame();
  atlas_.BeginFrame();
  const std::vector<UiDrawItem>& items = events->DrawList();
  elements_ = static_cast<int>(items.size());
  glyphs_ = 0;

  // First every mesh and every glyph, so the atlas has settled its size before
  // any texture coordinate is read from it.
  if (meshes_.size() < items.size()) meshes_.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    UiMesh& mesh = meshes_[i];
    mesh.Clear();
    items[i].graphic->BuildMesh(mesh, items[i].alpha);
    const float scale = CanvasScale(items[i]);
    for (const UiGlyphQuad& g : mesh.glyphs)
      if (g.font) atlas_.Get(*g.font, g.glyph, g.size * scale);
  }

  for (size_t i = 0; i < items.size(); ++i) {
    const UiDrawItem& item = items[i];
    const UiMesh& mesh = meshes_[i];
    // Fully transparent elements (invisible touch areas over the whole screen) cost
    // a software rasteriser as much as visible ones: leave them out.
    bool visible = false;
    for (const UiVertex& v : mesh.vertices) visible = visible || v.color.a >= 0.5f / 255;
    if (!visible) continue;
    list.SetClip(item.clipped ? std::optional<ScreenRect>(
                                    ScreenRect{item.clip.x, item.clip.y, item.clip.width, item.clip.height})
                              : std::nullopt);
    const Matrix4x4& m = item.graphic->transform().LocalToWorldMatrix();
    vertices_.clear();
    indices_.clear();
    if (mesh.glyphs.empty()) {
      for (const UiVertex& v : mesh.vertices) vertices_.push_back({ToScreen(m, v.position), v.uv, v.color});
      list.AddTriangles(vertices_, mesh.indices, mesh.picture);
      continue;
    }
    const float scale = CanvasScale(item);
    // Glyphs at rest (no rotation, the canvas's own scale) land on whole pixels.
    const bool upright = std::fabs(m.m[0][1]) < 1e-4f && std::fabs(m.m[1][0]) < 1e-4f &&
                         std::fabs(m.m[0][0] - scale) < 1e-3f * scale &&
                         std::fabs(m.m[1][1] - scale) < 1e-3f * scale;
    for (const UiGlyphQuad& g : mesh.glyphs) {
      if (!g.font || g.firstVertex + 3 >= mesh.vertices.size()) continue;
      const AtlasGlyph* a = atlas_.Get(*g.font, g.glyph, g.size * scale);
      if (!a) continue;
      // The bitmap's own box, in element units: FreeType's pixel-rounded ink box.
      const float x0 = g.origin.x + static_cast<float>(a->left) / scale;
      const float y1 = g.origin.y + static_cast<float>(a->top) / scale;
      const float x1 = x0 + static_cast<float>(a->width) / scale,
                  y0 = y1 - static_cast<float>(a->height) / scale;
      Vector2 corners[4] = {ToScreen(m, {x0, y0}), ToScreen(m, {x1, y0}), ToScreen(m, {x1, y1}),
                            ToScreen(m, {x0, y1})};
      if (upright) {
        const Vector2 shift{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        for (Vector2& c : corners) c = c + shift;
      }
      const Vector2 uvs[4] = {{a->uv.x, a->uv.y},
                              {a->uv.x + a->uv.width, a->uv.y},
                              {a->uv.x + a->uv.width, a->uv.y + a->uv.height},
                              {a->uv.x, a->uv.y + a->uv.height}};
      const uint32_t base = static_cast<uint32_t>(vertices_.size());
      // Corner colours come from the label's mesh: rich-text colours and gradients.
      for (int k = 0; k < 4; ++k)
        vertices_.push_back({corners[k], uvs[k], mesh.vertices[g.firstVertex + k].color});
      indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      ++glyphs_;
    }
    list.AddTriangles(vertices_, indices_, atlas_.Picture());
  }
  list.SetClip(std::nullopt);
}

}  // namespace zk

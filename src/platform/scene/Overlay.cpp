/*
 * Builds flat drawing as shared vertex and index lists plus commands that each cover a run of
 * indices with one texture and clip. Quads and triangles both ask CommandFor for the current
 * command, then append their indices and raise its count; a new command takes its first index from
 * the end of the list, so it has to be fetched before those indices go in. Triangles are first
 * checked against a cache of texture regions, and those that read a single colour are drawn
 * without the texture. Clear empties the lists and drops the clip but keeps that cache.
 */
#include "platform/scene/Overlay.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zk {

void OverlayDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clip_.reset();
}

// Reuses the last command while texture and clip match, so neighbouring draws merge; older
// commands are not searched, since adding to them would change the drawing order. The reference
// holds only until the next call, which may grow commands_.
OverlayCommand& OverlayDrawList::CommandFor(const PictureRef& texture) {
  auto sameClip = [&](const OverlayCommand& c) {
    if (c.clip.has_value() != clip_.has_value()) return false;
    if (!clip_) return true;
    return c.clip->x == clip_->x && c.clip->y == clip_->y && c.clip->width == clip_->width &&
           c.clip->height == clip_->height;
  };
  if (commands_.empty() || commands_.back().texture != texture || !sameClip(commands_.back())) {
    OverlayCommand c;
    c.texture = texture;
    c.clip = clip_;
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    commands_.push_back(c);
  }
  return commands_.back();
}

void OverlayDrawList::AddQuad(const ScreenRect& rect, Color color, const PictureRef& texture,
                              const ScreenRect& uv) {
  const Color corners[4] = {color, color, color, color};
  AddQuad(rect, corners, texture, uv);
}

void OverlayDrawList::AddQuad(const ScreenRect& r, const Color corners[4], const PictureRef& texture,
                              const ScreenRect& uv) {
  OverlayCommand& c = CommandFor(texture);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back({{r.x, r.y}, {uv.x, uv.y}, corners[0]});
  vertices_.push_back({{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, corners[1]});
  vertices_.push_back({{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, corners[2]});
  vertices_.push_back({{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, corners[3]});
  // Two triangles share the diagonal from bottom-left to top-right.
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  c.indexCount += 6;
}

std::optional<Color> OverlayDrawList::UniformColor(const PictureRef& texture, int x0, int y0, int x1, int y1) {
  const auto key = std::make_tuple(texture.get(), texture->version, x0, y0, x1, y1);
  auto it = uniform_.find(key);
  // A new picture can sit at a freed one's address and match the key; the weak pointer tells them
  // apart.
  if (it != uniform_.end() && it->second.picture.lock() == texture) return it->second.color;
  if (uniform_.size() > 4096) uniform_.clear();
  std::optional<Color> color;
  const Picture& p = *texture;
  if (p.rgba.size() >= static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4) {
    // Rows are stored top first; texture coordinates start at the bottom.
    auto texel = [&](int x, int y) { return &p.rgba[(static_cast<size_t>(p.height - 1 - y) * p.width + x) * 4]; };
    const uint8_t* first = texel(x0, y0);
    bool same = true;
    for (int y = y0; y <= y1 && same; ++y)
      for (int x = x0; x <= x1 && same; ++x) same = std::memcmp(texel(x, y), first, 4) == 0;
    if (same) color = Color::FromBytes(first[0], first[1], first[2], first[3]);
  }
  // A negative result is stored as well, so a region of mixed colours is not scanned again while
  // its entry lives.
  uniform_[key] = {texture, color};
  return color;
}

void OverlayDrawList::AddTriangles(const std::vector<OverlayVertex>& vertices,
                                   const std::vector<uint32_t>& indices, const PictureRef& texture) {
  // A triangle with an index outside vertices is dropped whole, so the rest keep their shape.
  auto valid = [&](size_t t) {
    return indices[t] < vertices.size() && indices[t + 1] < vertices.size() && indices[t + 2] < vertices.size();
  };
  // Texels a triangle's filtered reads can reach: its texture box, one texel wider.
  auto uniformColor = [&](size_t t) -> std::optional<Color> {
    if (!texture || texture->Empty()) return std::nullopt;
    float u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
    for (int k = 0; k < 3; ++k) {
      const Vector2 uv = vertices[indices[t + k]].uv;
      u0 = std::min(u0, uv.x), u1 = std::max(u1, uv.x), v0 = std::min(v0, uv.y), v1 = std::max(v1, uv.y);
    }
    const int w = texture->width, h = texture->height;
    // Texel centres lie at half steps, hence the 0.5: with n = 32, c from 0.25 to 0.5 gives texels
    // 7 to 16.
    auto lo = [](float c, int n) { return std::clamp(static_cast<int>(std::floor(c * n - 0.5f)), 0, n - 1); };
    auto hi = [](float c, int n) { return std::clamp(static_cast<int>(std::floor(c * n - 0.5f)) + 1, 0, n - 1); };
    return UniformColor(texture, lo(u0, w), lo(v0, h), hi(u1, w), hi(v1, h));
  };
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  std::vector<size_t>& textured = texturedScratch_;  // kept: this runs for every element every frame
  textured.clear();
  // Stops before an incomplete triple: 7 indices make two triangles.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    if (!valid(t)) continue;
    const std::optional<Color> plain = uniformColor(t);
    if (!plain) {
      // Held back so that plain and textured triangles do not alternate; one call starts at most
      // two commands, the plain one first.
      textured.push_back(t);
      continue;
    }
    // Its own copies of the corners, tinted by the texel colour.
    OverlayCommand& c = CommandFor({});
    for (int k = 0; k < 3; ++k) {
      OverlayVertex v = vertices[indices[t + k]];
      v.color = {v.color.r * plain->r, v.color.g * plain->g, v.color.b * plain->b, v.color.a * plain->a};
      indices_.push_back(static_cast<uint32_t>(vertices_.size()));
      vertices_.push_back(v);
    }
    c.indexCount += 3;
  }
  if (textured.empty()) return;
  OverlayCommand& c = CommandFor(texture);
  for (size_t t : textured) {
    // The caller's indices count from its own first vertex; base moves them to where the copies
    // begin in vertices_.
    indices_.insert(indices_.end(), {base + indices[t], base + indices[t + 1], base + indices[t + 2]});
    c.indexCount += 3;
  }
}

void OverlayDrawList::SetClip(std::optional<ScreenRect> rect) { clip_ = rect; }

}  // namespace zk

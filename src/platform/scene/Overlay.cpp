#include "platform/scene/Overlay.h"

namespace zk {

void OverlayDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clip_.reset();
}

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
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  c.indexCount += 6;
}

void OverlayDrawList::AddTriangles(const std::vector<OverlayVertex>& vertices,
                                   const std::vector<uint32_t>& indices, const PictureRef& texture) {
  OverlayCommand& c = CommandFor(texture);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  uint32_t added = 0;
  // A triangle with an index outside vertices is dropped whole, so the rest keep their shape.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    if (indices[t] >= vertices.size() || indices[t + 1] >= vertices.size() ||
        indices[t + 2] >= vertices.size())
      continue;
    indices_.insert(indices_.end(), {base + indices[t], base + indices[t + 1], base + indices[t + 2]});
    added += 3;
  }
  c.indexCount += added;
}

void OverlayDrawList::SetClip(std::optional<ScreenRect> rect) { clip_ = rect; }

}  // namespace zk

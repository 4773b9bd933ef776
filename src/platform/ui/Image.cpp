/*
 * Builds the geometry of a picture that can keep its aspect, be nine-sliced and be cut down to a
 * fill amount. The setters record settings and mark the element dirty; PopulateMesh does the rest
 * when the mesh is built. It first settles the rectangle, then takes one of three routes: nine
 * quads for a sliced simple or bar image, one quad for a whole or straight-cut image, or a
 * triangle fan for a radial fill.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace zk {

void Image::SetPicture(PictureRef p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  MarkDirty();
}
void Image::SetType(ImageType t) {
  if (t == type_) return;
  type_ = t;
  MarkDirty();
}
void Image::SetFillMethod(FillMethod m) {
  if (m == method_) return;
  method_ = m;
  MarkDirty();
}
void Image::SetFillOrigin(int o) {
  if (o == origin_) return;
  origin_ = o;
  MarkDirty();
}
void Image::SetFillClockwise(bool cw) {
  if (cw == clockwise_) return;
  clockwise_ = cw;
  MarkDirty();
}
void Image::SetFillAmount(float amount) {
  // NaN becomes 0 before the comparison below; since NaN equals nothing, it would otherwise mark
  // the element dirty on every call.
  amount = Mathf::Clamp01(std::isnan(amount) ? 0.f : amount);
  if (amount == fill_) return;
  fill_ = amount;
  MarkDirty();
}
void Image::SetPreserveAspect(bool keep) {
  if (keep == preserveAspect_) return;
  preserveAspect_ = keep;
  MarkDirty();
}

namespace {

// Point where a ray from the centre of the square [-1, 1]^2 at `angle` (radians) leaves it.
Vector2 SquareEdge(float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  // Dividing by the larger component puts the point on the edge: 45 degrees gives (1, 1), a
  // corner, and 0 degrees gives (1, 0). The divisor can't be 0, as sine and cosine never vanish
  // together.
  float m = std::max(std::abs(c), std::abs(s));
  return {c / m, s / m};
}

}  // namespace

void Image::SetSliceBorder(float pixels) {
  sliceBorder_ = std::max(0.f, pixels);
  MarkDirty();
}

void Image::PopulateMesh(UiMesh& out, Color vc) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return;
  out.picture = picture_;
  UiRect r = rt->Rect();
  if (preserveAspect_ && picture_ && !picture_->Empty() && r.width > 0 && r.height > 0) {
    float pictureAspect = static_cast<float>(picture_->width) / static_cast<float>(picture_->height);
    float rectAspect = r.width / r.height;
    Vector2 c = r.Center();
    // A picture wider than the rect keeps the width and loses height: 200x100 in a 100x100 rect
    // gives 100x50, and the lines below centre it again.
    if (pictureAspect > rectAspect)
      r.height = r.width / pictureAspect;
    else
      r.width = r.height * pictureAspect;
    r.x = c.x - r.width * 0.5f;
    r.y = c.y - r.height * 0.5f;
  }
  // u, v in 0..1 over the rect map to both position and picture coordinates.
  auto vert = [&](float u, float v) { return UiVertex{{r.x + u * r.width, r.y + v * r.height}, {u, v}, vc}; };
  const bool sliced = sliceBorder_ > 0 && picture_ && !picture_->Empty();
  // A radial fill is left out, so it ignores the slice border and stretches the whole picture.
  const bool linearFill = type_ == ImageType::Filled && method_ != FillMethod::Radial360;
  if (sliced && linearFill) {
    // A sliced bar fills as a shorter bar: its ends keep their shape instead
    // of the picture's corners being stretched along it.
    if (fill_ <= 0.f) return;
    const float f = std::min(fill_, 1.f);
    if (method_ == FillMethod::Horizontal) {
      // Origin 1 keeps the right end fixed: a width of 200 at fill 0.25 moves x by 150 and leaves
      // a width of 50. x must move before the width shrinks, as it needs the full width.
      if (origin_ == 1) r.x += r.width * (1 - f);
      r.width *= f;
    } else {
      if (origin_ == 1) r.y += r.height * (1 - f);
      r.height *= f;
    }
  }
  if ((type_ == ImageType::Simple || linearFill) && sliced) {
    // Nine quads: the corners keep their size, the edges stretch one way, the middle both.
    const float bx = std::min(sliceBorder_, r.width * 0.5f), by = std::min(sliceBorder_, r.height * 0.5f);
    // The border as a share of the picture: 16 pixels of 64 give 0.25. The cap at 0.5 keeps the
    // inner picture coordinates from crossing, as the cap on bx and by does for positions.
    const float bu = std::min(sliceBorder_ / static_cast<float>(picture_->width), 0.5f);
    const float bv = std::min(sliceBorder_ / static_cast<float>(picture_->height), 0.5f);
    const float xs[4] = {r.x, r.x + bx, r.x + r.width - bx, r.x + r.width};
    const float ys[4] = {r.y, r.y + by, r.y + r.height - by, r.y + r.height};
    const float us[4] = {0, bu, 1 - bu, 1};
    const float vs[4] = {0, bv, 1 - bv, 1};
    auto at = [&](int i, int j) { return UiVertex{{xs[i], ys[j]}, {us[i], vs[j]}, vc}; };
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) out.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    return;
  }
  // A full radial fill also ends here as a plain quad, so the fan below covers less than a full
  // turn.
  if (type_ == ImageType::Simple || fill_ >= 1.f) {
    out.AddQuad(vert(0, 0), vert(1, 0), vert(1, 1), vert(0, 1));
    return;
  }
  if (fill_ <= 0.f) return;
  switch (method_) {
    case FillMethod::Horizontal: {
      // Position and picture coordinates are cut together, so the picture is revealed and not
      // squeezed: fill 0.25 from the right shows u from 0.75 to 1.
      float u0 = origin_ == 1 ? 1 - fill_ : 0, u1 = origin_ == 1 ? 1 : fill_;
      out.AddQuad(vert(u0, 0), vert(u1, 0), vert(u1, 1), vert(u0, 1));
      break;
    }
    case FillMethod::Vertical: {
      float v0 = origin_ == 1 ? 1 - fill_ : 0, v1 = origin_ == 1 ? 1 : fill_;
      out.AddQuad(vert(0, v0), vert(1, v0), vert(1, v1), vert(0, v1));
      break;
    }
    case FillMethod::Radial360: {
      static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
      const float dir = clockwise_ ? -1.f : 1.f;
      // The double remainder brings any origin into 0..3, negative ones too: -1 becomes 3.
      const float a0 = kStart[((origin_ % 4) + 4) % 4] * Mathf::Deg2Rad;
      const float sweep = fill_ * 2 * Mathf::PI;
      // The fan runs from the start direction through every corner it passes to the end direction.
      std::vector<float> angles{a0};
      for (int k = 0; k < 4; ++k) {
        float corner = (45.f + 90.f * static_cast<float>(k)) * Mathf::Deg2Rad;
        // How far the sweep travels from the start to this corner, from 0 up to a full turn. The
        // difference can reach -405 degrees, so two turns are added to keep the fmod argument
        // positive.
        float along = std::fmod((corner - a0) * dir + 4 * Mathf::PI, 2 * Mathf::PI);
        // Corners that coincide with the start or the end are skipped, as they would add empty
        // triangles. For a clockwise quarter from the top, only the 45 degree corner passes,
        // giving the directions 90, 45 and 0.
        if (along > 1e-5f && along < sweep - 1e-5f) angles.push_back(a0 + dir * along);
      }
      // The corners were found in counter-clockwise order from 45 degrees, but the fan needs them
      // in sweep order; the start angle stays first.
      std::sort(angles.begin() + 1, angles.end(),
                [&](float x, float y) { return (x - a0) * dir < (y - a0) * dir; });
      angles.push_back(a0 + dir * sweep);
      // Indices count from the vertices already in the mesh, with the centre at base and the rim
      // after it.
      auto base = static_cast<uint32_t>(out.vertices.size());
      out.vertices.push_back(vert(0.5f, 0.5f));
      for (float a : angles) {
        Vector2 p = SquareEdge(a);
        out.vertices.push_back(vert((p.x + 1) * 0.5f, (p.y + 1) * 0.5f));
      }
      // Each neighbouring pair of rim points forms a triangle with the centre, so three directions
      // give two triangles.
      for (uint32_t i = 1; i + 1 < angles.size() + 1; ++i) {
        // Keep counter-clockwise winding whatever the fill direction.
        if (clockwise_)
          out.indices.insert(out.indices.end(), {base, base + i + 1, base + i});
        else
          out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
      }
      break;
    }
  }
}

}  // namespace zk

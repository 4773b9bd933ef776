#include "platform/render/OverlayRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zk {

namespace {

// Colours in RGBA byte order, loaded little-endian: red in the lowest byte.
// Two channels share a word as 16-bit lanes (red and blue, green and alpha),
// so most of the arithmetic runs on two at once.
constexpr uint32_t kLanes = 0x00FF00FF;

inline uint32_t Load(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// a + (b - a) * w / 256 on every byte, w in 0..256.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t rb = (((a & kLanes) * (256 - w) + (b & kLanes) * w) >> 8) & kLanes;
  const uint32_t ga = ((((a >> 8) & kLanes) * (256 - w) + ((b >> 8) & kLanes) * w) >> 8) & kLanes;
  return rb | (ga << 8);
}

// Lanes holding up to 255 * 255, divided by 255 and rounded.
inline uint32_t Div255(uint32_t x) { return ((x + 0x00800080u + ((x >> 8) & kLanes)) >> 8) & kLanes; }

inline uint32_t Mul255(uint32_t a, uint32_t b) {
  const uint32_t x = a * b + 128;
  return (x + (x >> 8)) >> 8;
}

// Source over destination (the layer so far) as the overlay pass blends:
// colour by source alpha, alpha by one and one minus source alpha. premultiplied holds the source's
// colour times its alpha and its alpha. Both parts are rounded, and no lane can
// pass 255: the two rounded parts reach 256 only if both are at least half a step
// over, which needs their exact sum to be 255, and then both are whole.
inline uint32_t Over(uint32_t premultiplied, uint32_t inverseAlpha, uint32_t dst) {
  const uint32_t rb = Div255((dst & kLanes) * inverseAlpha);
  const uint32_t ga = Div255(((dst >> 8) & kLanes) * inverseAlpha);
  return premultiplied + (rb | (ga << 8));
}

inline uint32_t Premultiply(uint32_t c) {
  const uint32_t a = c >> 24;
  const uint32_t r = Mul255(c & 0xFF, a), g = Mul255((c >> 8) & 0xFF, a), b = Mul255((c >> 16) & 0xFF, a);
  return r | (g << 8) | (b << 16) | (a << 24);
}

#if defined(__SSE2__)
// x * y / 255, rounded, on 16-bit lanes holding bytes.
inline __m128i Mul255(__m128i x, __m128i y) {
  const __m128i m = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
}

// a + (b - a) * w / 256 on 16-bit lanes; w and 256 - w in weights.
inline __m128i Lerp(__m128i a, __m128i b, __m128i w, __m128i rest) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, rest), _mm_mullo_epi16(b, w)), 8);
}

// A row of a textured span in one colour whose texture row is the same all
// along (the usual interface quad): two texel rows and a fixed vertical weight,
// the texel column stepped in 16.16 fixed point. The texels the span reads are
// first blended down to one row; where two neighbours in it are equal (the
// inside of a panel, clear corners) every pixel between them is the same, and
// only its blend with what lies under it is left to do.
void TexturedSpan(uint8_t* out, int n, const uint8_t* lower, const uint8_t* upper, int w, uint32_t wy,
                  int64_t u, int64_t du, uint32_t color) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i vy = _mm_set1_epi16(static_cast<short>(wy)),
                vyRest = _mm_set1_epi16(static_cast<short>(256 - wy));
  const __m128i tint = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(color)), zero);
  auto texel = [&](const uint8_t* row, int i) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(Load(row + 4 * i))), zero);
  };
  // Source colour times alpha (alpha kept) and one minus alpha, from a straight colour.
  auto premultiply = [](__m128i src, __m128i& inverse) {
    const int alpha = _mm_extract_epi16(src, 3);
    inverse = _mm_set1_epi16(static_cast<short>(255 - alpha));
    return Mul255(src, _mm_insert_epi16(_mm_set1_epi16(static_cast<short>(alpha)), 255, 3));
  };
  const int lo = std::clamp(static_cast<int>(u >> 16), 0, w - 1);
  const int hi = std::clamp(static_cast<int>((u + du * (n - 1)) >> 16) + 1, 0, w - 1);
  const int first = std::min(lo, hi), last = std::max(lo, hi);
  struct Texel {
    __m128i color;                   // the two rows blended, straight
    __m128i premultiplied, inverse;  // tinted and ready to blend, where flat
    bool flat;                       // the same as its right-hand neighbour
  };
  thread_local std::vector<Texel> row;
  const size_t count = static_cast<size_t>(last - first + 1);
  row.resize(count);
  for (size_t k = 0; k < count; ++k) {
    const int i = first + static_cast<int>(k);
    row[k].color = Lerp(texel(lower, i), texel(upper, i), vy, vyRest);
  }
  for (size_t k = 0; k < count; ++k) {
    const __m128i next = row[std::min(k + 1, count - 1)].color;
    Texel& t = row[k];
    t.flat = k + 1 == count || _mm_movemask_epi8(_mm_cmpeq_epi16(t.color, next)) == 0xFFFF;
    if (t.flat) t.premultiplied = premultiply(Mul255(t.color, tint), t.inverse);
  }
  for (int k = 0; k < n; ++k, out += 4, u += du) {
    const int i0 = static_cast<int>(u >> 16);
    const Texel& a = row[static_cast<size_t>(std::clamp(i0, first, last) - first)];
    __m128i premultiplied, inverse;
    if (a.flat) {
      premultiplied = a.premultiplied;
      inverse = a.inverse;
    } else if (i0 < first) {  // left of the texture: its edge column alone
      premultiplied = premultiply(Mul255(a.color, tint), inverse);
    } else {
      const Texel& b = row[static_cast<size_t>(std::min(i0 + 1, last) - first)];
      const uint32_t wx = static_cast<uint32_t>(((u & 0xFFFF) + 128) >> 8);  // 0..256
      const __m128i sample = Lerp(a.color, b.color, _mm_set1_epi16(static_cast<short>(wx)),
                                  _mm_set1_epi16(static_cast<short>(256 - wx)));
      premultiplied = premultiply(Mul255(sample, tint), inverse);
    }
    if (_mm_extract_epi16(premultiplied, 3) == 0) continue;
    const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(Load(out))), zero);
    const __m128i sum = _mm_add_epi16(premultiplied, Mul255(dst, inverse));
    const uint32_t d = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
    std::memcpy(out, &d, 4);
  }
}
#endif

}  // namespace

void OverlayRaster::Prepare(const OverlayDrawList& list, int width, int height) {
  triangles_.clear();
  held_.clear();
  width_ = width;
  height_ = height;
  const std::vector<OverlayVertex>& vertices = list.Vertices();
  const std::vector<uint32_t>& indices = list.Indices();
  for (const OverlayCommand& c : list.Commands()) {
    // A picture whose pixels do not match its size is drawn white, as the GPU path draws it.
    const Picture* texture = nullptr;
    if (c.texture && !c.texture->Empty() &&
        c.texture->rgba.size() >=
            static_cast<size_t>(c.texture->width) * static_cast<size_t>(c.texture->height) * 4) {
      texture = c.texture.get();
      held_.push_back(c.texture);
    }
    int cx0 = 0, cy0 = 0, cx1 = width, cy1 = height;
    if (c.clip) {  // as a scissor box takes the rectangle
      cx0 = static_cast<int>(std::floor(c.clip->x));
      cy0 = static_cast<int>(std::floor(c.clip->y));
      cx1 = cx0 + static_cast<int>(std::ceil(std::max(0.f, c.clip->width)));
      cy1 = cy0 + static_cast<int>(std::ceil(std::max(0.f, c.clip->height)));
    }
    for (uint32_t i = c.firstIndex; i + 2 < c.firstIndex + c.indexCount && i + 2 < indices.size(); i += 3) {
      if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
          indices[i + 2] >= vertices.size())
        continue;
      const OverlayVertex* v[3] = {&vertices[indices[i]], &vertices[indices[i + 1]],
                                   &vertices[indices[i + 2]]};
      Triangle t;
      for (int k = 0; k < 3; ++k) t.p[k] = v[k]->position;
      const Vector2 e1 = t.p[1] - t.p[0], e2 = t.p[2] - t.p[0];
      const float det = e1.x * e2.y - e2.x * e1.y;
      if (std::fabs(det) < 1e-6f) continue;  // no area: covers no pixel centre
      // The plane through the three corners' values, as the rasteriser interpolates them.
      auto plane = [&](float f0, float f1, float f2) {
        Plane p;
        p.dx = ((f1 - f0) * e2.y - (f2 - f0) * e1.y) / det;
        p.dy = ((f2 - f0) * e1.x - (f1 - f0) * e2.x) / det;
        p.at = f0 - p.dx * t.p[0].x - p.dy * t.p[0].y;
        return p;
      };
      t.u = plane(v[0]->uv.x, v[1]->uv.x, v[2]->uv.x);
      t.v = plane(v[0]->uv.y, v[1]->uv.y, v[2]->uv.y);
      // Colours go to the GPU as bytes: the same rounding here.
      float col[3][4];
      for (int k = 0; k < 3; ++k) {
        const Color cc = v[k]->color;
        const float in[4] = {cc.r, cc.g, cc.b, cc.a};
        for (int ch = 0; ch < 4; ++ch) col[k][ch] = Mathf::ToByte(in[ch]) / 255.f;
      }
      for (int ch = 0; ch < 4; ++ch) t.color[ch] = plane(col[0][ch], col[1][ch], col[2][ch]);
      t.plainColor =
          std::memcmp(col[0], col[1], sizeof col[0]) == 0 && std::memcmp(col[0], col[2], sizeof col[0]) == 0;
      for (int ch = 0; ch < 4; ++ch)
        t.color32 |= static_cast<uint32_t>(Mathf::ToByte(col[0][ch])) << (8 * ch);
      if (t.plainColor && !texture && (t.color32 >> 24) == 0) continue;  // invisible
      t.yMin = std::min({t.p[0].y, t.p[1].y, t.p[2].y});
      t.yMax = std::max({t.p[0].y, t.p[1].y, t.p[2].y});
      t.clipX0 = std::max(cx0, 0);
      t.clipY0 = std::max(cy0, 0);
      t.clipX1 = std::min(cx1, width);
      t.clipY1 = std::min(cy1, height);
      if (t.clipX0 >= t.clipX1 || t.clipY0 >= t.clipY1) continue;
      t.texture = texture;
      if (texture) t.textureVersion = texture->version;
      triangles_.push_back(t);
    }
  }
}

OverlayRaster::Box OverlayRaster::Triangle::Bounds() const {
  const float xMin = std::min({p[0].x, p[1].x, p[2].x}), xMax = std::max({p[0].x, p[1].x, p[2].x});
  return {std::max(clipX0, static_cast<int>(std::floor(xMin))),
          std::max(clipY0, static_cast<int>(std::floor(yMin))),
          std::min(clipX1, static_cast<int>(std::ceil(xMax)) + 1),
          std::min(clipY1, static_cast<int>(std::ceil(yMax)) + 1)};
}

void OverlayRaster::Draw(const OverlayDrawList& list, int width, int height) {
  std::swap(previous_, triangles_);
  std::swap(heldBefore_, held_);
  const size_t stride = static_cast<size_t>(width) * 4;
  if (width != width_ || height != height_ || layer_.size() != stride * static_cast<size_t>(height)) {
    layer_.assign(stride * static_cast<size_t>(std::max(height, 0)), 0);
    extents_.assign(static_cast<size_t>(std::max(height, 0)), {0, 0});
    previous_.clear();
  }
  Prepare(list, width, height);
  // A pixel keeps its value when the triangles over it, in order, are the
  // same as last frame's. That holds outside the boxes of triangles that
  // differ at the same place in the two lists, or have no partner.
  dirty_.clear();
  const size_t common = std::min(previous_.size(), triangles_.size());
  for (size_t i = 0; i < common; ++i)
    if (!(previous_[i] == triangles_[i])) {
      AddDirty(previous_[i].Bounds());
      AddDirty(triangles_[i].Bounds());
    }
  for (size_t i = common; i < previous_.size(); ++i) AddDirty(previous_[i].Bounds());
  for (size_t i = common; i < triangles_.size(); ++i) AddDirty(triangles_[i].Bounds());
  heldBefore_.clear();
  for (const Box& box : dirty_) Redraw(box);
}

void OverlayRaster::AddDirty(Box box) {
  if (box.Empty()) return;
  // Touching boxes become one, so a run of glyphs is drawn as one box.
  for (size_t i = 0; i < dirty_.size();) {
    const Box& o = dirty_[i];
    if (o.x0 <= box.x1 && box.x0 <= o.x1 && o.y0 <= box.y1 && box.y0 <= o.y1) {
      box = {std::min(box.x0, o.x0), std::min(box.y0, o.y0), std::max(box.x1, o.x1), std::max(box.y1, o.y1)};
      dirty_[i] = dirty_.back();
      dirty_.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  dirty_.push_back(box);
  // Past a few boxes (a new page), one box around them all costs less to work out.
  constexpr size_t kMaxBoxes = 16;
  if (dirty_.size() > kMaxBoxes) {
    Box all = dirty_[0];
    for (const Box& o : dirty_)
      all = {std::min(all.x0, o.x0), std::min(all.y0, o.y0), std::max(all.x1, o.x1), std::max(all.y1, o.y1)};
    dirty_.assign(1, all);
  }
}

void OverlayRaster::Redraw(const Box& box) {
  const size_t stride = static_cast<size_t>(width_) * 4;
  for (int y = box.y0; y < box.y1; ++y) {
    const auto [e0, e1] = extents_[static_cast<size_t>(y)];
    const int x0 = std::max(e0, box.x0), x1 = std::min(e1, box.x1);
    if (x0 < x1)
      std::memset(layer_.data() + static_cast<size_t>(y) * stride + static_cast<size_t>(x0) * 4, 0,
                  static_cast<size_t>(x1 - x0) * 4);
  }
  for (const Triangle& t : triangles_) {
    const Box b = t.Bounds();
    const int x0 = std::max(b.x0, box.x0), x1 = std::min(b.x1, box.x1);
    const int y0 = std::max(b.y0, box.y0), y1 = std::min(b.y1, box.y1);
    if (x0 >= x1) continue;
    for (int y = y0; y < y1; ++y) DrawRow(t, layer_.data() + static_cast<size_t>(y) * stride, y, x0, x1);
  }
  // What was cleared may have been a row's ends: its extent shrinks to what is left.
  for (int y = box.y0; y < box.y1; ++y) {
    auto& [e0, e1] = extents_[static_cast<size_t>(y)];
    const uint8_t* row = layer_.data() + static_cast<size_t>(y) * stride;
    while (e0 < e1 && row[4 * e0 + 3] == 0) ++e0;
    while (e1 > e0 && row[4 * (e1 - 1) + 3] == 0) --e1;
    if (e0 >= e1) e0 = e1 = 0;
  }
}

void OverlayRaster::Composite(uint8_t* band, int first, int rows) const {
  const size_t stride = static_cast<size_t>(width_) * 4;
  const int end = std::min(first + rows, static_cast<int>(extents_.size()));
  for (int y = std::max(first, 0); y < end; ++y) {
    const auto [x0, x1] = extents_[static_cast<size_t>(y)];
    const uint8_t* from = layer_.data() + static_cast<size_t>(y) * stride;
    uint8_t* to = band + static_cast<size_t>(y - first) * stride;
    for (int x = x0; x < x1; ++x) {
      const uint32_t l = Load(from + 4 * x);
      const uint32_t alpha = l >> 24;
      if (alpha == 0) continue;
      uint32_t d;
      if (alpha == 255) {
        d = l;
      } else {
#if defined(__SSE2__)
        // Rounding can leave a colour a step above its alpha: saturate.
        const __m128i zero = _mm_setzero_si128();
        const __m128i sum = _mm_add_epi16(
            _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(l)), zero),
            Mul255(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(Load(to + 4 * x))), zero),
                   _mm_set1_epi16(static_cast<short>(255 - alpha))));
        d = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
        const uint32_t dst = Load(to + 4 * x);
        d = 0;
        for (int c = 0; c < 32; c += 8)
          d |= std::min<uint32_t>(255, ((l >> c) & 0xFF) + Mul255((dst >> c) & 0xFF, 255 - alpha)) << c;
#endif
      }
      std::memcpy(to + 4 * x, &d, 4);
    }
  }
}

void OverlayRaster::DrawRow(const Triangle& t, uint8_t* row, int y, int clipX0, int clipX1) {
  const float yc = static_cast<float>(y) + 0.5f;
  if (yc < t.yMin || yc >= t.yMax) return;
  // Where the row's centre line crosses the edges. Each edge is taken in one
  // order (lower end first) whichever triangle holds it, so two triangles
  // sharing an edge agree on it exactly and no pixel is drawn twice or missed.
  float xl = 1e30f, xr = -1e30f;
  for (int k = 0; k < 3; ++k) {
    Vector2 a = t.p[k], b = t.p[(k + 1) % 3];
    if (a.y == b.y) continue;
    if (b.y < a.y) std::swap(a, b);
    if (yc < a.y || yc > b.y) continue;
    const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
    xl = std::min(xl, x);
    xr = std::max(xr, x);
  }
  // Pixels whose centre lies in [xl, xr).
  const int x0 = std::max(clipX0, static_cast<int>(std::ceil(xl - 0.5f)));
  const int x1 = std::min(clipX1, static_cast<int>(std::ceil(xr - 0.5f)));
  if (x0 >= x1) return;
  auto& [e0, e1] = extents_[static_cast<size_t>(y)];
  if (e0 >= e1) {
    e0 = x0;
    e1 = x1;
  } else {
    e0 = std::min(e0, x0);
    e1 = std::max(e1, x1);
  }
  uint8_t* out = row + static_cast<size_t>(x0) * 4;

  if (!t.texture && t.plainColor) {
    const uint32_t src = Premultiply(t.color32), inverse = 255 - (t.color32 >> 24);
    for (int x = x0; x < x1; ++x, out += 4) {
      const uint32_t d = Over(src, inverse, Load(out));
      std::memcpy(out, &d, 4);
    }
    return;
  }

  const float xc = static_cast<float>(x0) + 0.5f;
  auto start = [&](const Plane& p) { return p.at + p.dx * xc + p.dy * yc; };
  float u = start(t.u), v = start(t.v);
#if defined(__SSE2__)
  if (t.texture && t.plainColor && t.v.dx == 0) {
    const Picture& p = *t.texture;
    const float ty = v * static_cast<float>(p.height) - 0.5f, fy = std::floor(ty);
    const int j0 = static_cast<int>(fy);
    const int ja = std::clamp(j0, 0, p.height - 1), jb = std::clamp(j0 + 1, 0, p.height - 1);
    const size_t texStride = static_cast<size_t>(p.width) * 4;
    const float scale = static_cast<float>(p.width) * 65536.f;
    TexturedSpan(out, x1 - x0, p.rgba.data() + static_cast<size_t>(p.height - 1 - ja) * texStride,
                 p.rgba.data() + static_cast<size_t>(p.height - 1 - jb) * texStride, p.width,
                 static_cast<uint32_t>((ty - fy) * 256.f + 0.5f), std::llround((u - 0.5f / p.width) * scale),
                 std::llround(t.u.dx * scale), t.color32);
    return;
  }
#endif
  float c[4] = {start(t.color[0]), start(t.color[1]), start(t.color[2]), start(t.color[3])};
  const Picture* tex = t.texture;
  const int w = tex ? tex->width : 1, h = tex ? tex->height : 1;
  const size_t texStride = static_cast<size_t>(w) * 4;
  for (int x = x0; x < x1; ++x, out += 4) {
    uint32_t s = 0xFFFFFFFFu;
    if (tex) {
      // Texel centres sit at half steps; (0, 0) is the bottom-left, stored in the last row.
      const float tx = u * static_cast<float>(w) - 0.5f, ty = v * static_cast<float>(h) - 0.5f;
      const float fx = std::floor(tx), fy = std::floor(ty);
      const int i0 = static_cast<int>(fx), j0 = static_cast<int>(fy);
      const uint32_t wx = static_cast<uint32_t>((tx - fx) * 256.f + 0.5f),
                     wy = static_cast<uint32_t>((ty - fy) * 256.f + 0.5f);
      const int ia = std::clamp(i0, 0, w - 1), ib = std::clamp(i0 + 1, 0, w - 1);
      const int ja = std::clamp(j0, 0, h - 1), jb = std::clamp(j0 + 1, 0, h - 1);
      const uint8_t* lower = tex->rgba.data() + static_cast<size_t>(h - 1 - ja) * texStride;
      const uint8_t* upper = tex->rgba.data() + static_cast<size_t>(h - 1 - jb) * texStride;
      s = Lerp(Lerp(Load(lower + ia * 4), Load(lower + ib * 4), wx),
               Lerp(Load(upper + ia * 4), Load(upper + ib * 4), wx), wy);
    }
    uint32_t col = t.color32;
    if (!t.plainColor) {
      col = 0;
      for (int ch = 0; ch < 4; ++ch) col |= static_cast<uint32_t>(Mathf::ToByte(c[ch])) << (8 * ch);
    }
    const uint32_t m = Mul255(s & 0xFF, col & 0xFF) | Mul255((s >> 8) & 0xFF, (col >> 8) & 0xFF) << 8 |
                       Mul255((s >> 16) & 0xFF, (col >> 16) & 0xFF) << 16 | Mul255(s >> 24, col >> 24) << 24;
    if ((m >> 24) != 0) {
      const uint32_t d = Over(Premultiply(m), 255 - (m >> 24), Load(out));
      std::memcpy(out, &d, 4);
    }
    u += t.u.dx;
    v += t.v.dx;
    for (int ch = 0; ch < 4; ++ch) c[ch] += t.color[ch].dx;
  }
}

}  // namespace zk

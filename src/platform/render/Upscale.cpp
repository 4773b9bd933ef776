#include "platform/render/Upscale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zk {

namespace {

// Doubling puts every target pixel a quarter of a source pixel from the
// nearest source centre: (3 * near + far + 2) / 4, exactly.
inline uint8_t Quarter(unsigned near, unsigned far) {
  return static_cast<uint8_t>((3 * near + far + 2) >> 2);
}

#if defined(__SSE2__)
// The same on 16 bytes, from averages: with m = (near + far) / 2 rounded down,
// (near + m + 1) / 2 rounded down equals it for every pair of bytes.
inline __m128i Quarter(__m128i near, __m128i far) {
  const __m128i down = _mm_and_si128(_mm_xor_si128(near, far), _mm_set1_epi8(1));
  return _mm_avg_epu8(near, _mm_sub_epi8(_mm_avg_epu8(near, far), down));
}
#endif

// Target row of twice the width: pixel 2i leans on source pixel i and on i - 1,
// pixel 2i + 1 on i and on i + 1 (the edges on themselves).
void DoubleRow(const uint8_t* src, int sw, uint8_t* out) {
  auto pixel = [&](int i) {
    for (int c = 0; c < 4; ++c) {
      out[8 * i + c] = Quarter(src[4 * i + c], src[4 * std::max(i - 1, 0) + c]);
      out[8 * i + 4 + c] = Quarter(src[4 * i + c], src[4 * std::min(i + 1, sw - 1) + c]);
    }
  };
  pixel(0);
  int i = 1;
#if defined(__SSE2__)
  for (; i + 5 <= sw; i += 4) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
    const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * (i - 1)));
    const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * (i + 1)));
    const __m128i even = Quarter(c, l), odd = Quarter(c, r);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * i), _mm_unpacklo_epi32(even, odd));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * i + 16), _mm_unpackhi_epi32(even, odd));
  }
#endif
  for (; i < sw; ++i) pixel(i);
}

void QuarterRows(const uint8_t* near, const uint8_t* far, uint8_t* out, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= n; i += 16)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     Quarter(_mm_loadu_si128(reinterpret_cast<const __m128i*>(near + i)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(far + i))));
#endif
  for (; i < n; ++i) out[i] = Quarter(near[i], far[i]);
}

// (a * (256 - high) + b * high + 128) / 256 on every byte, high in 0..256:
// two stretched rows blended into a target row. No 16-bit lane can overflow:
// the sum reaches at most 255 * 256 + 128.
void BlendRows(const uint8_t* __restrict a, const uint8_t* __restrict b, uint16_t high,
               uint8_t* __restrict out, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const __m128i wb = _mm_set1_epi16(static_cast<short>(high)),
                wa = _mm_set1_epi16(static_cast<short>(256 - high));
  auto blend = [&](__m128i x, __m128i y) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(x, wa), _mm_mullo_epi16(y, wb)), half),
                          8);
  };
  for (; i + 16 <= n; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_packus_epi16(blend(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero)),
                                      blend(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero))));
  }
#endif
  for (; i < n; ++i)
    out[i] = static_cast<uint8_t>(static_cast<uint16_t>(a[i] * (256 - high) + b[i] * high + 128) >> 8);
}

}  // namespace

void Upscaler::Taps(int from, int to, std::vector<Tap>& out) {
  out.resize(static_cast<size_t>(to));
  const double ratio = static_cast<double>(from) / static_cast<double>(to);
  for (int i = 0; i < to; ++i) {
    // Where the centre of target pixel i falls, counted from the centre of source pixel 0.
    const double u = std::clamp((i + 0.5) * ratio - 0.5, 0.0, static_cast<double>(from - 1));
    const int a = static_cast<int>(u);
    out[static_cast<size_t>(i)] = {a, std::min(a + 1, from - 1),
                                   static_cast<uint32_t>(std::lround((u - a) * 256))};
  }
}

void Upscaler::StretchRow(const uint8_t* row, uint8_t* out) const {
  const size_t w = columns_.size();
  size_t x = 0;
#if defined(__SSE2__)
  // Each target pixel reads its two source pixels as one 8-byte load (they lie
  // side by side) and blends them with its weights, four of each.
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  auto pair = [&](size_t i) {
    const __m128i p = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + columnOffset_[i]));
    return _mm_mullo_epi16(_mm_unpacklo_epi8(p, zero),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(&columnWeights_[8 * i])));
  };
  for (; x + 2 <= sideBySide_; x += 2) {
    const __m128i m0 = pair(x), m1 = pair(x + 1);
    const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(m0, m1), _mm_unpackhi_epi64(m0, m1));
    const __m128i v = _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packus_epi16(v, v));
  }
#endif
  for (; x < w; ++x) {
    const Tap& t = columns_[x];
    const uint8_t* a = row + static_cast<size_t>(t.first) * 4;
    const uint8_t* b = row + static_cast<size_t>(t.second) * 4;
    for (int c = 0; c < 4; ++c)
      out[4 * x + c] =
          static_cast<uint8_t>(static_cast<uint16_t>(a[c] * (256 - t.high) + b[c] * t.high + 128) >> 8);
  }
}

void Upscaler::Prepare(int sw, int w, int h) {
  if (sw == sourceWidth_ && w == width_ && static_cast<int>(rows_.size()) == h) return;
  Taps(sw, w, columns_);
  // Target columns up to sideBySide_ read source pixels first and first + 1
  // (the right edge's clamped column, and those after it, are left to plain code).
  columnOffset_.resize(static_cast<size_t>(w));
  columnWeights_.resize(static_cast<size_t>(w) * 8);
  sideBySide_ = 0;
  for (size_t i = 0; i < columns_.size(); ++i) {
    const Tap& t = columns_[i];
    columnOffset_[i] = static_cast<uint32_t>(t.first) * 4;
    for (int c = 0; c < 4; ++c) {
      columnWeights_[8 * i + c] = static_cast<uint16_t>(256 - t.high);
      columnWeights_[8 * i + 4 + c] = static_cast<uint16_t>(t.high);
    }
    if (t.second == t.first + 1 && sideBySide_ == i) sideBySide_ = i + 1;
  }
  lower_.assign(static_cast<size_t>(w) * 4, 0);
  upper_.assign(static_cast<size_t>(w) * 4, 0);
  sourceWidth_ = sw;
  width_ = w;
}

void Upscaler::Stretch(const uint8_t* src, int sw, int sh, uint8_t* dst, int w, int h) {
  const size_t n = static_cast<size_t>(w) * 4;
  Stretch(src, sw, sh, w, h, h, [&](int first, int rows, uint8_t* pixels) {
    std::memcpy(dst + static_cast<size_t>(first) * n, pixels, static_cast<size_t>(rows) * n);
  });
}

void Upscaler::Stretch(const uint8_t* src, int sw, int sh, int w, int h, int bandRows,
                       const std::function<void(int, int, uint8_t*)>& band) {
  Prepare(sw, w, h);
  Taps(sh, h, rows_);
  const bool doubling = w == 2 * sw && h == 2 * sh;
  bandRows = std::clamp(bandRows, 1, h);
  const size_t stride = static_cast<size_t>(sw) * 4, n = static_cast<size_t>(w) * 4;
  band_.resize(static_cast<size_t>(bandRows) * n);
  // Two source rows stretched across, reused while target rows go down the picture.
  std::vector<uint8_t>* slot[2] = {&lower_, &upper_};
  int held[2] = {-1, -1};
  auto across = [&](int row, int keep) -> const uint8_t* {
    for (int i = 0; i < 2; ++i)
      if (held[i] == row) return slot[i]->data();
    const int i = held[0] == keep ? 1 : 0;
    if (doubling)
      DoubleRow(src + static_cast<size_t>(row) * stride, sw, slot[i]->data());
    else
      StretchRow(src + static_cast<size_t>(row) * stride, slot[i]->data());
    held[i] = row;
    return slot[i]->data();
  };
  for (int y = 0; y < h; y += bandRows) {
    const int rows = std::min(bandRows, h - y);
    for (int k = 0; k < rows; ++k) {
      uint8_t* __restrict out = band_.data() + static_cast<size_t>(k) * n;
      if (doubling) {
        // Target row t leans on source row t / 2 and on its neighbour below or above.
        const int t = y + k, row = t / 2;
        const int other = t % 2 ? std::min(row + 1, sh - 1) : std::max(row - 1, 0);
        const uint8_t* near = across(row, other);
        QuarterRows(near, across(other, row), out, n);
        continue;
      }
      const Tap& r = rows_[static_cast<size_t>(y + k)];
      const uint8_t* a = across(r.first, r.second);
      if (r.high == 0) {  // on a source row's centre
        std::memcpy(out, a, n);
        continue;
      }
      BlendRows(a, across(r.second, r.first), static_cast<uint16_t>(r.high), out, n);
    }
    band(y, rows, band_.data());
  }
}

}  // namespace zk

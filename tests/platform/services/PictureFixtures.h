#pragma once
// Pictures encoded in memory for the decoding and download tests.

#include <stb_image_write.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zk::test {

/// RGBA pixels where each one tells where it is: r = x, g = y (top row 0), b = 7.
inline std::vector<uint8_t> PositionPixels(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      p[0] = static_cast<uint8_t>(x & 255);
      p[1] = static_cast<uint8_t>(y & 255);
      p[2] = 7;
      p[3] = 255;
    }
  return px;
}

inline void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

inline std::string EncodePng(int w, int h) {
  std::vector<uint8_t> px = PositionPixels(w, h);
  std::string out;
  stbi_write_png_to_func(&AppendBytes, &out, w, h, 4, px.data(), w * 4);
  return out;
}

inline std::string EncodeJpeg(int w, int h) {
  std::vector<uint8_t> px = PositionPixels(w, h);
  std::string out;
  stbi_write_jpg_to_func(&AppendBytes, &out, w, h, 4, px.data(), 90);
  return out;
}

inline std::span<const uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace zk::test

/*
 * Reads and writes single pixels in an RGBA byte buffer and builds one-colour pictures;
 * coordinates outside the picture read as clear and are ignored on writing.
 */
#include "platform/Picture.h"

namespace zk {

Color Picture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // Widening to size_t before multiplying keeps large pictures from overflowing int. In a picture
  // 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Picture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  p[0] = Mathf::ToByte(c.r);
  p[1] = Mathf::ToByte(c.g);
  p[2] = Mathf::ToByte(c.b);
  p[3] = Mathf::ToByte(c.a);
}

std::shared_ptr<Picture> Picture::Solid(std::string name, int w, int h, Color c) {
  auto p = std::make_shared<Picture>();
  p->name = std::move(name);
  p->width = w;
  p->height = h;
  p->rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p->SetPixel(x, y, c);
  return p;
}

}  // namespace zk

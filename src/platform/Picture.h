#pragma once
// A picture in memory: 8-bit RGBA rows, top row first. Shared by the interface
// (images), the renderer (textures) and downloads (avatars).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace zk {

struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
  /// Bumped by whoever edits the pixels, so the renderer re-uploads.
  uint64_t version = 1;

  bool Empty() const { return width <= 0 || height <= 0; }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  /// A picture of one colour.
  static std::shared_ptr<Picture> Solid(std::string name, int w, int h, Color c);
};
using PictureRef = std::shared_ptr<Picture>;

}  // namespace zk

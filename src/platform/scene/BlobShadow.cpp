/*
 * Builds the parts of a blob shadow: the picture and the square are made once and shared, while
 * each material is new, so its strength can differ.
 */
#include "platform/scene/BlobShadow.h"

#include <cmath>

#include "platform/scene/Meshes.h"

namespace zk {

PictureRef BlobShadow::SharedPicture() {
  static PictureRef picture = [] {
    constexpr int kSize = 64;
    auto p = Picture::Solid("BlobShadow", kSize, kSize, Color::Clear());
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Samples at pixel centres mapped to -1..1: x = 0 gives about -0.98 and x = 63 about 0.98,
        // symmetric about the middle.
        float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
              dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        float r2 = Mathf::Clamp01(dx * dx + dy * dy);
        // Falls smoothly to zero at the rim: halfway out r2 is 0.25 and alpha 0.5625. The clamp
        // keeps the corners clear.
        float a = (1 - r2) * (1 - r2);
        p->SetPixel(x, y, {0, 0, 0, a});
      }
    return p;
  }();
  return picture;
}

MeshRef BlobShadow::SharedMesh() {
  static MeshRef mesh = Meshes::Plane(1, 1);
  return mesh;
}

MaterialRef BlobShadow::MakeMaterial(float strength) {
  auto m = zk::MakeMaterial("BlobShadow", {0, 0, 0, Mathf::Clamp01(strength)});
  m->texture = SharedPicture();
  m->blend = BlendMode::Transparent;
  m->unlit = true;
  return m;
}

}  // namespace zk

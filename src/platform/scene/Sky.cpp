#include "platform/scene/Sky.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

float Hash(int x, int y, uint32_t seed) {
  uint32_t h =
      static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Value noise on a lattice that repeats every period cells along x.
float Noise(float x, float y, int period, uint32_t seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int j) { return Hash(((i % period) + period) % period, j, seed); };
  float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

}  // namespace

MaterialRef Sky::MakeMaterial(Color sky, Color horizon, Color ground, PictureRef texture) {
  auto m = zk::MakeMaterial("Sky", Color::White());
  m->texture = std::move(texture);
  m->unlit = true;
  m->fog = false;
  m->curved = false;
  m->SetColor(kSkyColor, sky);
  m->SetColor(kHorizonColor, horizon);
  m->SetColor(kGroundColor, ground);
  m->SetFloat(kRotation, 0);
  m->SetFloat(kTextureTop, 45);
  return m;
}

PictureRef Sky::MakeClouds(int width, int height, uint32_t seed, float cover) {
  width = std::max(8, width);
  height = std::max(8, height);
  auto p = Picture::Solid("Clouds", width, height, Color::Clear());
  const int basePeriod = 8;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Four octaves; each doubles the lattice and its period so the picture tiles.
      float u = static_cast<float>(x) / static_cast<float>(width),
            v = static_cast<float>(y) / static_cast<float>(height);
      float n = 0, amp = 0.5f;
      int period = basePeriod;
      for (int o = 0; o < 4; ++o) {
        n += amp * Noise(u * static_cast<float>(period), v * static_cast<float>(period) * 0.5f, period,
                         seed + static_cast<uint32_t>(o));
        amp *= 0.5f;
        period *= 2;
      }
      // Top row first: clear in the first and last rows, so the picture fades into the sky.
      float edge = static_cast<float>(std::min(y, height - 1 - y)) / static_cast<float>(height - 1) * 2;
      float density = Mathf::Clamp01((n - (1 - cover)) * 3.5f) * Mathf::Clamp01(edge * 2.5f);
      float shade = 1 - 0.18f * v * density;  // slightly darker bellies near the horizon
      p->SetPixel(x, y, {shade, shade, std::min(1.f, shade + 0.03f), density});
    }
  return p;
}

}  // namespace zk

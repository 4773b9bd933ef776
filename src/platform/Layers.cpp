/*
 * Converts between layer names, indices and bit masks by searching one fixed table in which a
 * layer's position is its index.
 */
#include "platform/Layers.h"

namespace zk {

namespace {
// Fixed once: saved scenes and masks depend on these indices.
const char* const kNames[LayerMask::kCount] = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "KVL-Hero", "KVL-Terrain", "KVL-Barrier", "KVL-Night", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (name == kNames[i]) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return kNames[layer];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names) {
    int l = NameToLayer(n);
    // A failed lookup gives -1, and shifting by a negative count is undefined. "Water" (4) and
    // "UI" (5) together give 16 | 32 = 48.
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

}  // namespace zk

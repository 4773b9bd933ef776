#pragma once
// Named layers (32 of them) and masks built from their names.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zk {

struct LayerMask {
  static constexpr int kCount = 32;
  /// Layer index of a name, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  /// Name of a layer index ("" when unnamed or out of range).
  static std::string LayerToName(int layer);
  /// Bit mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t Everything() { return 0xFFFFFFFFu; }
  static constexpr bool Contains(uint32_t mask, int layer) {
    return layer >= 0 && layer < kCount && (mask >> layer) & 1u;
  }
};

}  // namespace zk

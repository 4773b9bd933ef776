#pragma once
// Colours of the generated content are written as a palette lists them: 0-255 per channel.

#include <cstdint>

#include "platform/Math.h"

namespace zk {

/// An opaque colour from 0-255 channel values.
constexpr Color Rgb(int r, int g, int b) {
  return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

}  // namespace zk

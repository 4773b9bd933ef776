#pragma once
// Turning downloaded bytes into pictures, and cutting regions out of them.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Picture.h"

namespace zk {

/// Decodes a PNG or JPEG into RGBA. Other formats, broken data and pictures wider or
/// taller than maxSide give null with the reason in error (checked before decoding).
PictureRef DecodePicture(std::span<const uint8_t> bytes, int maxSide, std::string& error);

/// A copy of the region whose lower-left corner is (x, y), counted from the picture's
/// lower-left corner with y up, clipped to the picture; null when nothing is left.
PictureRef CutPicture(const Picture& source, int x, int y, int width, int height);

}  // namespace zk

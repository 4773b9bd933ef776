// Picture decoding of downloaded bytes (PNG, JPEG), and cutting the decoded
// picture as the game cuts atlases out of it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzCheck.h"
#include "platform/services/PictureCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Small pictures only: the size limit is checked before decoding, and the
  // fuzzer should spend its time in the decoder, not in large allocations.
  constexpr int kMaxSide = 256;
  std::string error;
  zk::PictureRef picture = zk::DecodePicture(std::span<const uint8_t>(data, size), kMaxSide, error);
  if (!picture) {
    FUZZ_CHECK(!error.empty(), "a rejected picture says why");
    return 0;
  }
  FUZZ_CHECK(picture->width > 0 && picture->height > 0, "a decoded picture has pixels");
  FUZZ_CHECK(
      picture->rgba.size() == static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 4,
      "four bytes a pixel");
  FUZZ_CHECK(picture->width <= kMaxSide && picture->height <= kMaxSide, "the size limit holds");
  const int w = picture->width, h = picture->height;
  zk::PictureRef cut = zk::CutPicture(*picture, w / 3, h / 3, w, h);
  if (cut) FUZZ_CHECK(cut->width <= w - w / 3 && cut->height <= h - h / 3, "a cut is clipped to the picture");
  return 0;
}

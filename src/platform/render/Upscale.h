#pragma once
// Bilinear stretching of an RGBA picture, sampled as a GPU samples a texture
// with linear filtering and clamped edges (pixel centres at half-pixel offsets,
// weights in 1/256 steps). The renderer uses it on software rasterisers, which
// filter textures far more slowly than these plain loops do; doubling both
// sides (the usual case) has its own faster path.

#include <cstdint>
#include <functional>
#include <vector>

namespace zk {

class Upscaler {
 public:
  /// Writes the w x h stretch of the sw x sh picture src (RGBA, rows of sw * 4
  /// bytes; rows map in the order given) into dst, which must hold w * h * 4
  /// bytes. Sizes must be positive.
  void Stretch(const uint8_t* src, int sw, int sh, uint8_t* dst, int w, int h);
  /// The same stretch handed over in bands of up to bandRows target rows (first
  /// row, row count, pixels): small enough to stay in the cache while they are
  /// copied. The band's pixels may be drawn over before they are passed on.
  void Stretch(const uint8_t* src, int sw, int sh, int w, int h, int bandRows,
               const std::function<void(int, int, uint8_t*)>& band);

 private:
  struct Tap {
    int first;      // index of the left or lower sample
    int second;     // index of the right or upper sample
    uint32_t high;  // weight of the second sample, 0..256
  };
  static void Taps(int from, int to, std::vector<Tap>& out);
  void StretchRow(const uint8_t* row, uint8_t* out) const;
  void Prepare(int sw, int w, int h);

  std::vector<Tap> columns_, rows_;
  std::vector<uint32_t> columnOffset_;   // byte offset of each target column's first source pixel
  std::vector<uint16_t> columnWeights_;  // per target column: 256 - high four times, high four times
  size_t sideBySide_ = 0;                // leading columns whose two source pixels lie side by side
  std::vector<uint8_t> lower_, upper_;   // the two source rows in use, stretched across
  std::vector<uint8_t> band_;
  int sourceWidth_ = 0, width_ = 0;
};

}  // namespace zk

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
  std::vector<uint16_t> columnHigh_;    // columns_' weights, once per byte of a target row
  std::vector<uint32_t> left_, right_;  // a source row's pixels gathered for each target pixel
  std::vector<uint8_t> lower_, upper_;  // the two source rows in use, stretched across
  std::vector<uint8_t> band_;
  int sourceWidth_ = 0, width_ = 0;
};

}  // namespace zk

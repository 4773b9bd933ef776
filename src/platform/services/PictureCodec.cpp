#include "platform/services/PictureCodec.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/Log.h"

namespace zk {

namespace {
bool IsPng(std::span<const uint8_t> b) {
  static constexpr uint8_t kMagic[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  return b.size() >= 8 && std::memcmp(b.data(), kMagic, 8) == 0;
}
/// stb_image sizes its buffer from a chunk's declared length before reading the chunk,
/// so a few hundred bytes could ask for gigabytes: every chunk up to IEND must fit in
/// the bytes there are.
bool PngChunksFit(std::span<const uint8_t> b) {
  size_t at = 8;
  // A chunk is its length and type (8 bytes), its data and a 4-byte check value.
  while (b.size() - at >= 8) {
    const uint32_t length = (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) |
                            (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
    const size_t rest = b.size() - at - 8;
    if (rest < 4 || length > rest - 4) return false;
    if (std::memcmp(&b[at + 4], "IEND", 4) == 0) return true;
    at += 12 + size_t{length};
  }
  return true;  // cut short between chunks: the decoder reports it
}
bool IsJpeg(std::span<const uint8_t> b) {
  return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff;
}
/// Two faults of the decoder are kept away from it: it fills a Huffman table from the
/// code counts of a DHT segment without checking that they add up to at most 256 codes
/// (and then writes past the table), and it decodes a scan with a table no DHT segment
/// defined (reading memory it never set). So every segment must fit in the data, every
/// table hold at most 256 codes, and every table a scan decodes with be defined before it.
bool JpegTablesFit(std::span<const uint8_t> b) {
  bool progressive = false;
  bool defined[2][4] = {};  // [DC, AC][table id]
  size_t at = 2;            // after the start marker
  while (b.size() - at >= 2) {
    // Outside a segment (entropy-coded data, fill bytes) only a marker matters.
    if (b[at] != 0xff || b[at + 1] == 0xff) {
      ++at;
      continue;
    }
    const uint8_t marker = b[at + 1];
    if (marker == 0xd9) return true;  // end of image
    // A stuffed zero, a restart, another start or TEM carry no length.
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
      at += 2;
      continue;
    }
    if (b.size() - at < 4) return false;
    const size_t length = (size_t{b[at + 2]} << 8) | b[at + 3];
    if (length < 2 || length > b.size() - at - 2) return false;
    const size_t begin = at + 4, end = at + 2 + length;
    if (marker == 0xc2) progressive = true;
    if (marker == 0xc4) {
      for (size_t t = begin; t < end;) {
        if (end - t < 17) return false;
        size_t codes = 0;
        for (size_t i = 1; i <= 16; ++i) codes += b[t + i];
        if (codes > 256 || codes > end - t - 17) return false;
        const unsigned kind = b[t] >> 4, id = b[t] & 15u;
        if (kind < 2 && id < 4) defined[kind][id] = true;  // others the decoder refuses itself
        t += 17 + codes;
      }
    }
    if (marker == 0xda) {
      if (end - begin < 1) return false;
      const size_t components = b[begin];
      if (end - begin < 1 + 2 * components + 3) return false;
      const uint8_t spectralStart = b[begin + 1 + 2 * components];
      const uint8_t approximation = b[begin + 3 + 2 * components];
      // The tables this scan decodes with: DC for a first DC scan, AC for an AC scan, both
      // for a sequential one; a DC refinement reads raw bits.
      const bool usesDc = !progressive || (spectralStart == 0 && (approximation >> 4) == 0);
      const bool usesAc = !progressive || spectralStart != 0;
      for (size_t c = 0; c < components; ++c) {
        const unsigned dc = b[begin + 2 + 2 * c] >> 4, ac = b[begin + 2 + 2 * c] & 15u;
        if (usesDc && dc < 4 && !defined[0][dc]) return false;
        if (usesAc && ac < 4 && !defined[1][ac]) return false;
      }
    }
    at = end;
  }
  return true;  // cut short: the decoder reports it
}
}  // namespace

PictureRef DecodePicture(std::span<const uint8_t> bytes, int maxSide, std::string& error) {
  if (!IsPng(bytes) && !IsJpeg(bytes)) {
    error = "not a PNG or JPEG picture";
    return nullptr;
  }
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = "picture data too large";
    return nullptr;
  }
  if (IsPng(bytes) && !PngChunksFit(bytes)) {
    error = "broken picture (a chunk is longer than the data)";
    return nullptr;
  }
  if (IsJpeg(bytes) && !JpegTablesFit(bytes)) {
    error = "broken picture (a segment or code table is missing or does not fit)";
    return nullptr;
  }
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
    error = Log::Concat("broken picture (", stbi_failure_reason(), ")");
    return nullptr;
  }
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    error = Log::Concat("picture of ", w, " x ", h, " pixels is larger than ", maxSide, " x ", maxSide);
    return nullptr;
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (!pixels) {
    error = Log::Concat("broken picture (", stbi_failure_reason(), ")");
    return nullptr;
  }
  auto picture = std::make_shared<Picture>();
  picture->width = w;
  picture->height = h;
  picture->rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(pixels);
  return picture;
}

PictureRef CutPicture(const Picture& source, int x, int y, int width, int height) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(source.width, x + width), y1 = std::min(source.height, y + height);
  if (x1 <= x0 || y1 <= y0) return nullptr;
  auto out = std::make_shared<Picture>();
  out->name = source.name;
  out->width = x1 - x0;
  out->height = y1 - y0;
  out->rgba.resize(static_cast<size_t>(out->width) * static_cast<size_t>(out->height) * 4);
  const size_t rowBytes = static_cast<size_t>(out->width) * 4;
  // Rows are stored top first, while the region is measured from the bottom.
  for (int row = 0; row < out->height; ++row) {
    const int sourceRow = source.height - y1 + row;
    const uint8_t* from = &source.rgba[(static_cast<size_t>(sourceRow) * static_cast<size_t>(source.width) +
                                        static_cast<size_t>(x0)) *
                                       4];
    std::memcpy(&out->rgba[static_cast<size_t>(row) * rowBytes], from, rowBytes);
  }
  return out;
}

}  // namespace zk

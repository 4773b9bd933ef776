/*
 * Turns a device identifier into a small picture without storing anything: AvatarKey hashes the
 * identifier to 16 hex digits, and DrawAvatarPng reads such a key back as the seed for two colours
 * and a block pattern. The drawing depends on nothing but the key, so equal keys give equal
 * pixels. Changing the hash, the mixing or the order of the Mix calls changes the pictures players
 * already have.
 */
#include "Avatar.h"

#include <array>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace zorvik::server {
namespace {

constexpr int kSize = 128;
constexpr int kCells = 8;

uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// splitmix64: spreads the key's bits so neighbouring keys draw unlike pictures.
uint64_t Mix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Maps the three low bytes of `bits` to channels from `floor` to 255. With floor 170 the span is
// 86, so a byte of 200 gives 170 + 200 % 86 = 198.
std::array<uint8_t, 3> Colour(uint64_t bits, int floor) {
  const int span = 256 - floor;
  return {static_cast<uint8_t>(floor + (bits & 0xFF) % span),
          static_cast<uint8_t>(floor + ((bits >> 8) & 0xFF) % span),
          static_cast<uint8_t>(floor + ((bits >> 16) & 0xFF) % span)};
}

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string AvatarKey(const std::string& idUser) {
  static constexpr char kHex[] = "0123456789abcdef";
  uint64_t hash = Fnv1a(idUser);
  std::string key(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) key[static_cast<size_t>(i)] = kHex[hash & 0xF];
  return key;
}

bool IsAvatarKey(const std::string& key) {
  if (key.size() != 16) return false;
  for (char c : key) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string DrawAvatarPng(const std::string& key) {
  // Must come before std::stoull, which throws on text that is not hex; 16 hex digits fit a 64-bit
  // value exactly.
  if (!IsAvatarKey(key)) return {};
  uint64_t state = std::stoull(key, nullptr, 16);
  const auto front = Colour(Mix(state), 40);
  auto back = Colour(Mix(state), 170);
  const uint64_t cells = Mix(state);
  std::vector<uint8_t> pixels(static_cast<size_t>(kSize * kSize * 3));
  const int cell = kSize / kCells;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int column = x / cell;
      if (column >= kCells / 2) column = kCells - 1 - column;  // mirrored left to right
      // Four columns by eight rows use bits 0 to 31 of `cells`. At x = 100, y = 40 column 6
      // mirrors to 1 and the row is 2, so bit 2 * 4 + 1 = 9 picks the colour.
      const int bit = (y / cell) * (kCells / 2) + column;
      const auto& colour = ((cells >> bit) & 1) ? front : back;
      uint8_t* pixel = &pixels[static_cast<size_t>((y * kSize + x) * 3)];
      pixel[0] = colour[0];
      pixel[1] = colour[1];
      pixel[2] = colour[2];
    }
  }
  std::string png;
  stbi_write_png_to_func(Append, &png, kSize, kSize, 3, pixels.data(), kSize * 3);
  return png;
}

}  // namespace zorvik::server

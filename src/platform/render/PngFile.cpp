/*
 * Moves pictures to and from PNG files through the stb libraries. Both functions report failure
 * through their return value and a one-line error that names the path.
 */
#include "platform/render/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zk {

bool WritePng(const Picture& p, const std::string& path, std::string& error) {
  // Checked first because the encoder reads height rows of width * 4 bytes straight from the
  // buffer.
  if (p.Empty() || p.rgba.size() < static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4) {
    error = "cannot write " + path + ": the picture is empty";
    return false;
  }
  // Encoded in memory and written here: stbi_write_png ignores failed writes, so a
  // full disk would pass for a written file.
  std::vector<unsigned char> png;
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
  };
  if (!stbi_write_png_to_func(append, &png, p.width, p.height, 4, p.rgba.data(), p.width * 4)) {
    error = "cannot write " + path + ": the picture could not be encoded";
    return false;
  }
  // Cleared so that the message below cannot quote a reason left by some earlier call.
  errno = 0;
  FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // Closing flushes buffered bytes, so it can fail too. It stands before ok so the file is closed
  // even after a short write.
  if (f) ok = std::fclose(f) == 0 && ok;
  if (!ok)
    error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
  return ok;
}

std::optional<Picture> ReadPng(const std::string& path, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The 4 asks for RGBA output; channels receives the file's own count.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = "cannot read " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown error");
    return std::nullopt;
  }
  Picture p;
  p.name = path;
  p.width = w;
  p.height = h;
  p.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return p;
}

}  // namespace zk

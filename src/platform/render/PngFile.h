#pragma once
// Pictures to and from PNG files (screenshots, test frames).

#include <optional>
#include <string>

#include "platform/Picture.h"

namespace zk {

/// Writes picture as an RGBA PNG; false and a one-line reason on failure.
bool WritePng(const Picture& picture, const std::string& path, std::string& error);
/// Reads a PNG (any channel count becomes RGBA); nullopt and a reason on failure.
std::optional<Picture> ReadPng(const std::string& path, std::string& error);

}  // namespace zk

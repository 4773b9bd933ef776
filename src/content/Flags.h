#pragma once
// The flags of the language list, drawn by code in a 3:2 frame with rounded
// corners: one per language, in language order.

#include <string_view>
#include <vector>

#include "platform/Picture.h"

namespace zk::Flags {

/// The flag of a language by its two-letter code ("EN" ... "VN"); a plain grey
/// card for an unknown code.
PictureRef Flag(std::string_view code, int width = 60, int height = 40);
/// The flag of every language, in language order.
std::vector<PictureRef> All();

}  // namespace zk::Flags

#pragma once

#include <cstdint>
#include <string>

namespace zorvik::server {

/// The public key of a player's picture: 16 hex digits from a hash of the device
/// identifier, so an avatar address never reveals the identifier itself.
std::string AvatarKey(const std::string& idUser);
/// True for a value AvatarKey can return.
bool IsAvatarKey(const std::string& key);
/// A 128 x 128 PNG with a mirrored 8 x 8 block pattern and colours taken from the
/// key, so each player has a picture of their own. Empty for a key that is not valid.
std::string DrawAvatarPng(const std::string& key);

}  // namespace zorvik::server

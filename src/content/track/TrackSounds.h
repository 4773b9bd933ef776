#pragma once
// Sounds of the track made by code: the horns of vehicles driving towards the runner.

#include <memory>
#include <string_view>

namespace zk {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class TrackSounds {
 public:
  /// The horn of this name ("Horn": a two-tone train horn, "Bell": a tram's bell,
  /// "Ship": a deep harbour horn); empty for an unknown name. Made once, then shared.
  static AudioClipRef Horn(std::string_view name);
};

}  // namespace zk

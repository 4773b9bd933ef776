#pragma once
// The game's two music themes, made by code: a calm menu theme and a driving run
// theme, each a song of its own (chords, bass, a lead melody that varies from
// section to section, drums) that loops seamlessly after more than 40 seconds.

#include "platform/audio/AudioClip.h"

namespace zk::Music {

/// Sample rate of the themes: the mixer resamples, and music needs no more.
inline constexpr int kSampleRate = 22050;

/// The menu theme (rendered at the first call, then kept): 96 beats a minute, 20 bars in C major (50 s before
/// it repeats).
AudioClipRef MenuTheme();
/// The run theme (rendered at the first call, then kept): 132 beats a minute, 24 bars in A minor (about 44 s
/// before it repeats).
AudioClipRef RunTheme();

}  // namespace zk::Music

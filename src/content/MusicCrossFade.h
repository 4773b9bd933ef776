#pragma once
// The music player's companion on the "Music" object: it keeps the menu theme on
// the menu and the pages and the run theme in a run, and turns every change of the
// music (its own or another part's PlayAudioClipLoop) into a cross-fade: the old
// clip fades out on a second player while the new one fades in. The music switch
// in the settings (Modules::volumeBackground) silences both.

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/audio/AudioClip.h"

namespace zk {

class AudioSource;

class MusicCrossFade : public Behaviour {
 public:
  ZK_BEHAVIOUR(MusicCrossFade)

  AudioClipRef menuTheme, runTheme;
  /// Length of a cross-fade, in real seconds (a pause stops the game clock, not the music).
  float fadeSeconds = 1.5f;

  /// True while the game state belongs to a run: from the start animation to the crash.
  static bool InRun();
  /// The level of the clip coming in and of the clip going out, each in [0, 1].
  float LevelIn() const { return in_; }
  float LevelOut() const { return out_; }
  /// The second player, on which the clip going out plays.
  AudioSource* FadingPlayer();

 protected:
  void Update() override;

 private:
  AudioClipRef lastClip_;
  float in_ = 1, out_ = 0;
};

}  // namespace zk

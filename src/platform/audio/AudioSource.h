#pragma once
// A sound player on an object: a clip, pitch, volume and looping, played and
// stopped by game code. Whether it is playing follows the engine's real time
// (the clip's length divided by the pitch), with or without an audio device.

#include <memory>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace zk {

class AudioSource : public Component {
 public:
  ~AudioSource() override;
  const char* TypeName() const override { return "AudioSource"; }

  /// The clip played; null plays nothing.
  const AudioClipRef& Clip() const { return clip_; }
  /// Changing the clip stops what is playing.
  void SetClip(AudioClipRef clip);
  float Pitch() const { return pitch_; }
  /// Playback speed, clamped to [0, 3]; takes effect at once, also while playing.
  void SetPitch(float pitch);
  float Volume() const { return volume_; }
  /// Clamped to [0, 1]; 0 still plays (and counts as playing), silently.
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  /// Starts playing whenever the player becomes enabled and active (its first time included).
  bool playOnAwake = false;

  /// Plays the clip from its beginning (cutting off what was playing). Nothing happens
  /// without a clip or while the object is inactive or the player disabled.
  void Play();
  void Stop();
  /// True from Play until the clip's end at its pitch; a looping clip plays until Stop.
  bool IsPlaying() const;
  /// Seconds into the clip.
  float Time() const;

 protected:
  void OnEnable() override;
  /// Deactivating the object or disabling the player stops it.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  double ClipPosition(double now) const;
  void Rebase(double now);
  void SyncVoice();
  void StopVoice();

  AudioClipRef clip_;
  float pitch_ = 1.f, volume_ = 1.f;
  bool loop_ = false;
  bool playing_ = false;
  double position_ = 0;  // clip seconds at anchor_
  double anchor_ = 0;    // engine unscaled time of position_
  std::weak_ptr<Mixer> mixer_;
  int voice_ = 0;
};

}  // namespace zk

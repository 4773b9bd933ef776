/*
 * Tracks playback twice in parallel: a clock calculation tells whether and where the clip is
 * playing, and a mixer voice makes the sound if there is an audio system. The clock side is a
 * position in clip seconds plus the time since its anchor multiplied by the pitch. The pitch,
 * volume and loop setters pass their new values on to the voice, while Play and Stop drop the old
 * voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"

namespace zk {

namespace {
double Now() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->UnscaledTime() : 0.0;
}
}  // namespace

AudioSource::~AudioSource() { StopVoice(); }

void AudioSource::SetClip(AudioClipRef clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
  // Banks the time played at the old pitch first: 2 s at pitch 1, then 1 s at pitch 2 gives 2 + 1
  // * 2 = 4 s, not 3 * 2 = 6.
  Rebase(Now());
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.f, 3.f) : 1.f;
  SyncVoice();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 1.f;
  SyncVoice();
}

void AudioSource::SetLoop(bool loop) {
  // A clip that already ran out stays finished; the loop flag applies from here on.
  if (playing_ && !IsPlaying()) playing_ = false;
  Rebase(Now());
  // Leaving a loop finishes the current pass, as the mixer's voice does.
  if (loop_ && clip_ && clip_->Length() > 0)
    position_ = std::fmod(position_, static_cast<double>(clip_->Length()));
  loop_ = loop;
  SyncVoice();
}

void AudioSource::Play() {
  if (!clip_) return;
  if (!IsActiveAndEnabled()) {
    Log::Warn("AudioSource on \"", gameObject().name, "\": cannot play while inactive or disabled");
    return;
  }
  StopVoice();
  playing_ = true;
  position_ = 0;
  anchor_ = Now();
  if (AudioSystem* audio = AudioSystem::Current()) {
    mixer_ = audio->GetMixer();
    voice_ = audio->GetMixer()->Play(clip_, {pitch_, volume_, loop_});
  }
}

void AudioSource::Stop() {
  playing_ = false;
  position_ = 0;
  StopVoice();
}

// Running out doesn't clear the flag, so the end is found by comparing the clock with the length;
// at pitch 0 it never comes.
bool AudioSource::IsPlaying() const {
  if (!playing_ || !clip_) return false;
  return loop_ || ClipPosition(Now()) < clip_->Length();
}

float AudioSource::Time() const {
  if (!IsPlaying()) return 0.f;
  const double pos = ClipPosition(Now());
  const double length = clip_->Length();
  return static_cast<float>(loop_ && length > 0 ? std::fmod(pos, length) : pos);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

double AudioSource::ClipPosition(double now) const {
  return position_ + std::max(0.0, now - anchor_) * static_cast<double>(pitch_);
}

void AudioSource::Rebase(double now) {
  position_ = ClipPosition(now);
  anchor_ = now;
}

void AudioSource::SyncVoice() {
  if (!voice_) return;
  if (auto mixer = mixer_.lock()) mixer->Set(voice_, {pitch_, volume_, loop_});
}

// The mixer is held weakly and may be gone by now; the id is forgotten either way, and 0 means no
// voice.
void AudioSource::StopVoice() {
  if (!voice_) return;
  if (auto mixer = mixer_.lock()) mixer->Stop(voice_);
  voice_ = 0;
  mixer_.reset();
}

}  // namespace zk

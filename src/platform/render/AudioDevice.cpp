#include "platform/render/AudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "platform/Log.h"
#include "platform/audio/Mixer.h"

namespace zk {

struct AudioDevice::Impl {
  SDL_AudioDeviceID device = 0;
  bool audioUp = false;
  // Held here and read by the device thread; the mixer locks itself.
  std::shared_ptr<Mixer> mixer;
  std::string description;

  static void Pull(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<Impl*>(user);
    const int frames = bytes / static_cast<int>(sizeof(int16_t)) / self->mixer->Channels();
    self->mixer->Render(reinterpret_cast<int16_t*>(stream), frames);
  }
};

AudioDevice::AudioDevice() : impl_(std::make_unique<Impl>()) {}
AudioDevice::~AudioDevice() { Close(); }

namespace {
// Sound libraries probed by SDL (ALSA above all) print their own complaints when
// no device is there; the game's one line says it instead.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(2);
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, 2);
      close(saved_);
    }
  }

 private:
  int saved_ = -1;
};
}  // namespace

bool AudioDevice::Open(std::shared_ptr<Mixer> mixer) {
  Close();
  if (!mixer) return false;
  std::optional<QuietStderr> quiet(std::in_place);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    quiet.reset();
    Log::Info("audio: no sound system (", SDL_GetError(), "); the game plays silently");
    return false;
  }
  impl_->audioUp = true;
  impl_->mixer = std::move(mixer);
  SDL_AudioSpec want{}, have{};
  want.freq = impl_->mixer->SampleRate();
  want.format = AUDIO_S16SYS;
  want.channels = static_cast<Uint8>(impl_->mixer->Channels());
  want.samples = 1024;  // about 21 ms at 48 kHz: short enough for button clicks
  want.callback = &Impl::Pull;
  want.userdata = impl_.get();
  // No allowed changes: SDL converts to whatever the device really takes.
  impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  quiet.reset();
  if (!impl_->device) {
    Log::Info("audio: no output device (", SDL_GetError(), "); the game plays silently");
    Close();
    return false;
  }
  impl_->description = std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + " " +
                       std::to_string(want.freq) + " Hz, " + std::to_string(want.channels) + " channels";
  SDL_PauseAudioDevice(impl_->device, 0);
  return true;
}

void AudioDevice::Close() {
  if (impl_->device) SDL_CloseAudioDevice(impl_->device);  // waits for the callback to return
  impl_->device = 0;
  impl_->mixer.reset();
  impl_->description.clear();
  if (impl_->audioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  impl_->audioUp = false;
}

bool AudioDevice::IsOpen() const { return impl_->device != 0; }
std::string AudioDevice::Description() const { return impl_->description; }

}  // namespace zk

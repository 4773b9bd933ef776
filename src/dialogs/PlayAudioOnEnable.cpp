#include "dialogs/PlayAudioOnEnable.h"

#include "core/Modules.h"
#include "platform/audio/AudioSource.h"

namespace zk {

void PlayAudioOnEnable::OnEnable() {
  if (Modules::volumeAction <= 0 || !Modules::audioBonusText || Modules::audioSource.empty()) return;
  // The first free player; when all are busy the first one is cut off. No pitch ramp here.
  AudioSource* player = nullptr;
  for (const Ref<AudioSource>& s : Modules::audioSource)
    if (AudioSource* p = s; p && !p->IsPlaying()) {
      player = p;
      break;
    }
  if (!player) player = Modules::audioSource.front();
  if (!player) return;
  player->SetClip(Modules::audioBonusText);
  player->SetPitch(1.0f);
  player->Play();
}

}  // namespace zk

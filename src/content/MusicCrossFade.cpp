/*
 * Each Update picks the theme that suits the game state, looks for a change of clip on the main
 * player and moves two levels that become the players' volumes. A change is found by comparing
 * with lastClip_, so it makes no difference who caused it. The volumes are written last, after the
 * switch and the hand-over to the second player.
 */
#include "content/MusicCrossFade.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace zk {

bool MusicCrossFade::InRun() {
  switch (Modules::statusGame) {
    case StatusGame::start:
    case StatusGame::play:
    case StatusGame::pause:
    case StatusGame::flyScene:
    case StatusGame::bonusEffect: return true;
    default: return false;
  }
}

// The player is looked up by name under this object and created when missing, so later calls find
// the same one.
AudioSource* MusicCrossFade::FadingPlayer() {
  Transform* child = transform().Find("MusicFadeOut");
  GameObject* holder = child ? &child->gameObject() : GameObject::Create("MusicFadeOut", &transform());
  AudioSource* player = holder->GetComponent<AudioSource>();
  return player ? player : holder->AddComponent<AudioSource>();
}

void MusicCrossFade::Update() {
  AudioSource* main = gameObject().GetComponent<AudioSource>();
  if (!main || !main->Clip()) return;
  // Only the two themes are switched here; another clip (the bonus road's) is left
  // to whoever started it.
  if (main->IsPlaying() && (main->Clip() == menuTheme || main->Clip() == runTheme)) {
    const AudioClipRef& wanted = InRun() ? runTheme : menuTheme;
    if (wanted && main->Clip() != wanted) {
      main->SetClip(wanted);
      main->SetLoop(true);
      main->Play();
    }
  }
  AudioSource* fading = FadingPlayer();
  if (main->Clip() != lastClip_) {
    if (lastClip_ && main->IsPlaying()) {
      fading->SetClip(lastClip_);
      fading->SetLoop(true);
      fading->Play();
      // The clip going out starts from where the one coming in had got to.
      out_ = std::max(in_, out_);
      in_ = 0;
    }
    lastClip_ = main->Clip();
  }
  // A zero or negative fadeSeconds gives a step of 1, which completes the fade in one frame and
  // avoids the division.
  const float step = fadeSeconds > 0 ? Time::UnscaledDeltaTime() / fadeSeconds : 1.f;
  in_ = std::min(1.f, in_ + step);
  out_ = std::max(0.f, out_ - step);
  if (out_ <= 0 && fading->IsPlaying()) fading->Stop();
  const float volume = Modules::volumeBackground == 1 ? 1.f : 0.f;
  main->SetVolume(volume * in_);
  fading->SetVolume(volume * out_);
}

}  // namespace zk

// The track's score marker: the points still missing to the next score to beat,
// and the change to the next rival of the ladder when the score reaches it.

#include <cmath>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "online/RivalPanel.h"
#include "online/RunEffectViewEnemy.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "track/TerrainController.h"

namespace zk {

// The three rival lists work as stacks whose last element is the weakest rival still ahead.
// Setting shownMissing_ to -1 forces the label to be rewritten on the next normal pass, because a
// real missing count is never negative.
void TerrainController::UpdateScoreMarker() {
  GameObject* panel = Modules::panelHighScoreNow;
  if (!panel || !panel->ActiveInHierarchy()) {
    shownMissing_ = -1;
    return;
  }
  std::vector<float>& scores = Modules::fbHighScore;
  if (Modules::scorePlayer >= Modules::totalScoreNow) {
    shownMissing_ = -1;
    // With no rival left the panel is hidden, so later calls stop at the first check and the
    // effect isn't repeated.
    if (scores.empty()) {
      CreateEffectAvatar(RivalPanel::AvatarPicture(), Tr(AllLanguages::playHighScore));
      panel->SetActive(false);
      return;
    }
    // The effect takes its picture and name from the panel, so it must be made before the panel is
    // switched to the next rival.
    CreateEffectAvatar(RivalPanel::AvatarPicture(), RivalPanel::GetName());
    std::vector<std::string>& names = Modules::fbNameEnemy;
    std::vector<std::string>& avatars = Modules::fbAvatarEnemy;
    // The own best was the target and the ladder came later: its weakest rival, last,
    // is the next target and is not yet passed.
    if (Modules::totalScoreNow < scores.back() && !names.empty() && !avatars.empty()) {
      RivalPanel::SetAvatar(nullptr);
      LoadImage(avatars.back());
      RivalPanel::SetName(RivalPanel::Upper(names.back()));
      Modules::totalScoreNow = scores.back();
      return;
    }
    // A copy, because pop_back below destroys the string in the list.
    const std::string beaten = Modules::fbNameEnemy.empty() ? std::string() : Modules::fbNameEnemy.back();
    if (RunEffectViewEnemy* race = RunEffectViewEnemy::Find()) race->RivalPassed(beaten);
    // The beaten rival is still last here, so the next one is second from the end. With scores
    // 900, 500, 300 and 300 just reached, the target becomes 500 and the pop leaves 900, 500.
    const size_t n = scores.size();
    if (n < 2 || names.size() < 2 || avatars.size() < 2) {
      panel->SetActive(false);
    } else {
      RivalPanel::SetAvatar(nullptr);
      LoadImage(avatars[avatars.size() - 2]);
      RivalPanel::SetName(RivalPanel::Upper(names[names.size() - 2]));
      Modules::totalScoreNow = scores[n - 2];
    }
    scores.pop_back();
    if (!names.empty()) names.pop_back();
    if (!avatars.empty()) avatars.pop_back();
    return;
  }
  // Rounded to whole points so the text is set only when the shown number changes; 0.3 points
  // short shows 0 although the target isn't reached yet.
  const long long missing = std::llround(static_cast<double>(Modules::totalScoreNow - Modules::scorePlayer));
  if (missing == shownMissing_) return;
  shownMissing_ = missing;
  SceneOps::SetText(Modules::textHighScore, std::to_string(missing));
}

void TerrainController::CreateEffectAvatar(const PictureRef& image, const std::string& name) {
  const double now = Time::Now();
  // A call inside the guard time is dropped, not queued. The time is stored before the prefab
  // check, so a call without a prefab uses up the guard too.
  if (now - oldTimeEffect < RivalPanel::kGuardSeconds) return;
  oldTimeEffect = now;
  if (!effectAvatar) return;
  GameObject* holder = containEffectAvatar;
  GameObject* effect = Engine::Current().Instantiate(effectAvatar, holder ? &holder->transform : nullptr);
  if (!effect) return;
  effect->transform.SetLocalPosition({0, 0, 0});
  effect->SetActive(true);
  if (Transform* avatar = effect->transform.FindDeep("Avatar"))
    if (auto* picture = avatar->gameObject().GetComponent<Image>())
      picture->SetPicture(image ? image : Modules::iconAvatarNull);
  if (Transform* text = effect->transform.FindDeep("TextHighScore"))
    SceneOps::SetText(&text->gameObject(), name);
  Engine::Current().Destroy(effect, 1.0f);
}

void TerrainController::LoadImage(const std::string& url) { RivalPanel::LoadImage(*this, url, oldTimeLoad); }

}  // namespace zk

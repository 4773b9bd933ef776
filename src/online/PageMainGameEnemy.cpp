// The main screen's part of the online opponent: the first target of a run on the
// score-to-beat panel, once the rivals' ladder has arrived (or the tries ran out).

#include <algorithm>
#include <cmath>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "i18n/AllLanguages.h"
#include "online/RivalPanel.h"
#include "online/RunEffectViewEnemy.h"

namespace zk {

void PageMainGame::CheckAvatarEnemy() {
  // A reset before the ladder came: the next run asks again.
  if (Modules::statusGame == StatusGame::menu || Modules::statusGame == StatusGame::start) {
    Runtime = 0;
    return;
  }
  if (Modules::fbHighScore.empty() && ++Runtime <= maxTime) {
    Invoke("CheckAvatarEnemy", 1.0f);
    return;
  }
  Runtime = 0;
  UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
  // The win/lose view of a live match (startViewOnline) has no use here: the race
  // is shown on the same panel.
  SceneOps::Show(panelHighScoreNow, true);
  Modules::totalScoreNow = Modules::totalScore;
  RunEffectViewEnemy* race = RunEffectViewEnemy::Find();
  const size_t n =
      std::min({Modules::fbHighScore.size(), Modules::fbNameEnemy.size(), Modules::fbAvatarEnemy.size()});
  if (n == 0) {
    if (race) race->StartRace("", 0);
    if (Modules::fbMyAvatar) {
      RivalPanel::SetAvatar(Modules::fbMyAvatar);
      RivalPanel::SetName(RivalPanel::Upper(Modules::fbName));
    } else {
      RivalPanel::SetAvatar(nullptr);
      RivalPanel::SetName(Tr(AllLanguages::playHighScore));
    }
  } else {
    const std::string& name = Modules::fbNameEnemy[n - 1];
    RivalPanel::SetAvatar(nullptr);
    LoadImage(Modules::fbAvatarEnemy[n - 1]);
    RivalPanel::SetName(RivalPanel::Upper(name));
    Modules::totalScoreNow = Modules::fbHighScore[n - 1];
    if (race) race->StartRace(name, Modules::totalScoreNow);
  }
  SceneOps::SetText(Modules::textHighScore,
                    std::to_string(std::lround(Modules::totalScoreNow - Modules::scorePlayer)));
}

void PageMainGame::LoadImage(const std::string& url) { RivalPanel::LoadImage(*this, url, oldTimeLoad); }

}  // namespace zk

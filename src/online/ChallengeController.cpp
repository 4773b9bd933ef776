/*
 * Supplies the challenge's side of a dialog whose flow lives in OfferController. Which gives the
 * base class pointers to the data, functions and texts to work with, and SetValueContent shows the
 * word found in the data string.
 */
#include "online/ChallengeController.h"

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "online/MissionsRules.h"

namespace zk {

const OfferController::Kind& ChallengeController::Which() const {
  // Entries are matched to the fields of Kind by position, so their order has to follow it. Built
  // on the first call and shared afterwards.
  static const Kind kind{&Modules::dataChallengeUse,
                         &Modules::dataChallengeNew,
                         &Modules::dataChallengeOld,
                         &Modules::newChallenge,
                         &Modules::autoGetChallenge,
                         &Modules::linkGetChallenge,
                         "ChallengeVund",
                         &MissionsRules::IsUsableChallenge,
                         &Modules::ResetChallenge,
                         &MissionsRules::LoadChallengeUndrawn,
                         &Modules::SaveDataChallenge,
                         &AllLanguages::menuChallenge,
                         &AllLanguages::menuTitleChallenge,
                         &AllLanguages::menuNoteChallenge,
                         &AllLanguages::menuNoChallenge};
  return kind;
}

void ChallengeController::SetValueContent(const std::string& dataString) {
  const auto f = MissionsRules::Fields(dataString);
  // Data with fewer than three fields leaves the label as it was.
  if (f.size() >= 3) SceneOps::SetText(textValueText, f[2]);
}

}  // namespace zk

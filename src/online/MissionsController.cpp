/*
 * Adapts OfferController to missions: Which supplies the mission's state, rules and texts as a
 * table of pointers, and SetValueContent turns one offer record into icons and amounts.
 */
#include "online/MissionsController.h"

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "online/MissionsRules.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace zk {

const OfferController::Kind& MissionsController::Which() const {
  // Built once, on the first call. The entries are matched by position, so their order must follow
  // the members of Kind; being pointers, they show later changes of the Modules values.
  static const Kind kind{&Modules::dataMissionsUse,
                         &Modules::dataMissionsNew,
                         &Modules::dataMissionsOld,
                         &Modules::newMissions,
                         &Modules::autoGetMissions,
                         &Modules::linkGetMissions,
                         "MissionsVund",
                         &MissionsRules::IsUsableMission,
                         &Modules::ResetMissions,
                         &Modules::ResetMissions,
                         &Modules::SaveDataMissions,
                         &AllLanguages::menuMissions,
                         &AllLanguages::menuTitleMissions,
                         &AllLanguages::menuNoteMissions,
                         &AllLanguages::menuNoMissions};
  return kind;
}

void MissionsController::SetValueContent(const std::string& dataString) {
  const auto f = MissionsRules::Fields(dataString);
  // Index 5 is read below, so six fields are needed; a shorter record leaves the dialog's contents
  // untouched.
  if (f.size() < 6) return;
  const int item = Modules::IntParseFast(f[2]), bonus = Modules::IntParseFast(f[4]);
  auto setIcon = [](const Ref<GameObject>& o, PictureRef picture) {
    if (auto* image = o ? o->GetComponent<Image>() : nullptr) image->SetPicture(std::move(picture));
  };
  // For "a;b;2;30;0;500" this shows item 2 with x30 and bonus icon 0 with x500. A number outside
  // its list gives an empty picture instead of reading past the end.
  setIcon(iconRequire, item >= 0 && static_cast<size_t>(item) < Modules::listMissions.size()
                           ? Modules::listMissions[static_cast<size_t>(item)].icon
                           : PictureRef{});
  SceneOps::SetText(numRequire, "x" + f[3]);
  setIcon(iconResult, bonus >= 0 && static_cast<size_t>(bonus) < Modules::listIconBonus.size()
                          ? Modules::listIconBonus[static_cast<size_t>(bonus)]
                          : PictureRef{});
  SceneOps::SetText(numResult, "x" + f[5]);
}

}  // namespace zk

/*
 * Fills the shared sounds, rosters, mission items, flags and icons, and skips the flags and icons
 * that are already there.
 */
#include "content/GameResources.h"

#include "content/Flags.h"
#include "content/MissionItems.h"
#include "content/Pictures.h"
#include "content/Sounds.h"
#include "content/characters/Rosters.h"
#include "core/Modules.h"
#include "i18n/AllLanguages.h"

namespace zk::GameResources {

void Fill() {
  Sounds::Fill();
  Rosters::Build();
  MissionItems::Fill();
  // Has its own guard, since the flags can be present or absent independently of the icons below.
  if (AllLanguages::listIconLang.empty()) AllLanguages::listIconLang = Flags::All();
  // iconHeadStart is the first icon set below and marks the whole group as done.
  if (Modules::iconHeadStart) return;
  Modules::iconHeadStart = Pictures::Boost(96);
  Modules::iconScoreBooster = Pictures::Coin(96);
  Modules::iconAvatarNull = Pictures::Disc(128);
  // Power-up icons in the order the power-ups are numbered.
  Modules::listIconItem = {Pictures::Hoverboard(96), Pictures::Arrow(96), Pictures::Ring(96, 14),
                           Pictures::Arrow(96),      Pictures::Coin(96),  Pictures::Disc(96)};
  Modules::listIconBonus = {Pictures::Coin(96), Pictures::Key(96), Pictures::Hoverboard(96),
                            Pictures::Arrow(96), Pictures::Disc(96)};
}

}  // namespace zk::GameResources

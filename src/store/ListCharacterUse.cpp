/*
 * Hands the two rosters to Modules, where the character page reads them.
 */
#include "store/ListCharacterUse.h"

#include "core/Modules.h"

namespace zk {

void ListCharacterUse::Start() {
  Modules::listHeroUse = listHeroUse;
  Modules::listSkisUse = listSkisUse;
}

}  // namespace zk

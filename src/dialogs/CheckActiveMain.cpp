/*
 * Ties the visibility of Modules::poolTerrains to this behaviour's enable and disable callbacks.
 */
#include "dialogs/CheckActiveMain.h"

#include "core/Modules.h"
#include "core/SceneOps.h"

namespace zk {

void CheckActiveMain::OnEnable() { SceneOps::Show(Modules::poolTerrains, true); }

void CheckActiveMain::OnDisable() { SceneOps::Show(Modules::poolTerrains, false); }

}  // namespace zk

/*
 * Deactivates the whole game object, its children and other components included.
 */
#include "dialogs/DisableMe.h"

#include "platform/GameObject.h"

namespace zk {

void DisableMe::DisableObjects() { gameObject().SetActive(false); }

}  // namespace zk

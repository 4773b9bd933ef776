/*
 * Hides its own object once the awaited image exists and has a picture.
 */
#include "dialogs/AutoDisableMe.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace zk {

void AutoDisableMe::FixedUpdate() {
  if (Image* image = imageCheck; image && image->GetPicture()) gameObject().SetActive(false);
}

}  // namespace zk

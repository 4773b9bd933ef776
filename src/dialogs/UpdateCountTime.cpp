/*
 * Keeps the count in timeBegin and rewrites the label after each change: from 3 it shows 2, 1 and
 * 0, the 0 just before the digit is destroyed.
 */
#include "dialogs/UpdateCountTime.h"

#include <string>

#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk {

void UpdateCountTime::Start() {
  myText = &gameObject();
  Show();
}

void UpdateCountTime::Show() { SceneOps::SetText(myText, std::to_string(timeBegin)); }

void UpdateCountTime::UpdateValueCount() {
  timeBegin -= 1;
  Show();
  if (timeBegin > 0) return;
  Time::SetTimeScale(1);
  SceneOps::Show(parentMe, false);
  Destroy(&gameObject());
}

}  // namespace zk

#pragma once
// The dialogs that interrupt a run: continue ("Save me!"), not enough keys, pause
// and the resume countdown, with their labels, buttons and animations.

namespace zk {

class PageMainGame;
class Transform;

/// Builds the four dialogs under the dialog canvas and wires them into the main
/// screen (mesSaveMeBox, mesNotEnoughKey, mesPauseGame, mesCountTime and the
/// not-enough-keys labels). Every one starts hidden.
void BuildRunDialogs(PageMainGame& page, Transform* dialogs);

}  // namespace zk

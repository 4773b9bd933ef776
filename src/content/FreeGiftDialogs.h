#pragma once
// The free-key and free-hoverboard dialogs ("getKeysBox", "getSkisBox"): a bar
// filling over the cooldown, the time left, and the button that plays the
// rewarded video once the bar is full.

namespace zk {

class PageMainGame;
class Transform;

/// Builds both dialogs under the dialog canvas, hidden, into page.getKeysBox and page.getSkisBox.
void BuildFreeGiftDialogs(PageMainGame& page, Transform* dialogs);

}  // namespace zk

#pragma once
// The settings dialog and the language list it opens, with their rows, controls
// and animations.

namespace zk {

class PageMainGame;
class Transform;

/// Builds both dialogs under the dialog canvas (after the pause dialog, so they draw
/// above it) and wires them into the main screen (mesSetting, listLanguageBox).
/// Both start hidden.
void BuildSettingsDialogs(PageMainGame& page, Transform* dialogs);

}  // namespace zk

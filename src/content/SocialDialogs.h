#pragma once
// The share, invitation and rating dialogs of the main menu, and the menu's share
// and store-page buttons.

namespace zk {

class PageMainGame;
class Transform;

/// Builds shareFBBox, inviteFBBox and rateBox (hidden) under the dialog canvas, each
/// with its message, its labels, its action button and a close button.
void BuildSocialDialogs(PageMainGame& page, Transform* dialogs);
/// The menu's round share and store-page buttons, below the settings button.
void BuildSocialMenuButtons(PageMainGame& page, Transform* menu);

}  // namespace zk

#pragma once
// The online dialog's content inside "networkBox", and the find-opponents box's
// button that opens it.

namespace zk {

class PageMainGame;

/// Fills page.networkBox (built as a plain dialog) with the network and ranking tabs
/// and MessageNetwork, and gives page.findOpponentsBox a button that opens it.
void BuildNetworkDialog(PageMainGame& page);

}  // namespace zk

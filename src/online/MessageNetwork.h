#pragma once
// The online dialog: the player's and the room's names, a ranking tab that posts
// the best score and shows the multiplayer list, and short quick messages. The
// room actions have no server behind them and do nothing.

#include <memory>
#include <string>
#include <vector>

#include "online/ScoreList.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Picture.h"
#include "platform/Task.h"

namespace zk {

struct Prefab;
using PrefabRef = std::shared_ptr<const Prefab>;

class MessageNetwork : public Behaviour {
 public:
  ZK_BEHAVIOUR(MessageNetwork, ZK_METHOD(MessageNetwork, CallStart), ZK_METHOD(MessageNetwork, ButtonNetwork),
               ZK_METHOD(MessageNetwork, ButtonRanking), ZK_METHOD(MessageNetwork, StartLoadRanking),
               ZK_METHOD(MessageNetwork, PostDataMultiplayer), ZK_METHOD(MessageNetwork, CheckAndSavePlay),
               ZK_METHOD(MessageNetwork, CheckAndSaveRoom), ZK_METHOD(MessageNetwork, HideQuickMessage),
               ZK_METHOD(MessageNetwork, ButtonCloseBox), ZK_METHOD(MessageNetwork, UpdateRooms),
               ZK_METHOD(MessageNetwork, ButtonCreateRoom), ZK_METHOD(MessageNetwork, ButtonJoinRandom),
               ZK_METHOD(MessageNetwork, ReturnColorPlay), ZK_METHOD(MessageNetwork, ReturnColorRoom))

  /// The network and ranking tabs' content, and their loading labels (with TextLoading).
  Ref<GameObject> contentFullA, contentFullB, loadingTextA, loadingTextB;
  /// The name input fields (InputField with an Image).
  Ref<GameObject> inputNamePlay, inputNameRoom;
  Ref<GameObject> contentListRoom, quickMessageBox, textContentMessage;
  Color originColorPlay = Color::White(), originColorRoom = Color::White();
  Ref<GameObject> panelNetwork, panelRanking;
  /// The list template: a panel whose "Content" holds the row "Item" ("Avatar", "Name",
  /// "Score", "Index"); rows after the first are copies of listRow, rowSpacing apart.
  Ref<GameObject> listTempMultiPlayer;
  PrefabRef listRow;
  float rowSpacing = 46;
  Vector3 pointListMultiPlayer{0, 0, 0};
  std::vector<PictureRef> listAvatarMultiPlayer;
  Ref<GameObject> panelTopMultiPlayer;
  bool statusPost = false;

  void CallStart();
  void ButtonNetwork();
  void ButtonRanking();
  /// Posts the best score, then fetches the multiplayer list (PostDataMultiplayer).
  void StartLoadRanking();
  void PostDataMultiplayer();
  /// Stores and saves the trimmed name; an empty one flashes the field red for 1 s.
  bool CheckAndSavePlay();
  bool CheckAndSaveRoom();
  /// Shows the quick message box with the text, hidden after timeHide seconds.
  void ShowQuickMessage(const std::string& messageInput, float timeHide);
  void HideQuickMessage();
  void ButtonCloseBox();
  void ReturnColorPlay();
  void ReturnColorRoom();
  // Rooms have no server behind them.
  void UpdateRooms() {}
  void ButtonCreateRoom() {}
  void ButtonJoinRandom() {}
  void ButtonJoinSelect(const std::string& /*nameRoom*/) {}

  /// Builds the ranking list from the rows (none changes nothing).
  void BuildList(const std::vector<ScoreRow>& rows);

 protected:
  void Start() override;

 private:
  Task PostTask();
  bool CheckAndSave(const Ref<GameObject>& input, std::string& field, void (*save)(),
                    const char* returnColor);
};

}  // namespace zk

/*
 * Runs the online dialog's two tabs, its name fields and its quick message box. Opening the
 * ranking tab shows the loading label and posts the best score; a poll on statusPost then fetches
 * the rows, and BuildList replaces the old panel and swaps the label for the list. Named timers
 * drive the poll, the colour flashes and the message box, and each is cancelled before it is
 * started afresh so that two never overlap.
 */
#include "online/MessageNetwork.h"

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "online/ListScroll.h"
#include "online/ScoreExchanges.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zk {

namespace {
// Gives nullptr both for an unset reference and for a field without an Image, so callers need a
// single test.
Image* FieldImage(const Ref<GameObject>& input) {
  GameObject* o = input;
  return o ? o->GetComponent<Image>() : nullptr;
}

GameObject* Child(GameObject* parent, std::string_view name) {
  Transform* t = parent ? parent->transform.Find(name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

void StartLoading(const Ref<GameObject>& label) {
  SceneOps::Show(label, true);
  SceneOps::CallOn(label, "CallStart");
}
}  // namespace

void MessageNetwork::Start() {
  // These colours are what ReturnColorPlay and ReturnColorRoom put back after a red flash; a field
  // without an Image keeps the white default.
  if (Image* image = FieldImage(inputNamePlay)) originColorPlay = image->GetColor();
  if (Image* image = FieldImage(inputNameRoom)) originColorRoom = image->GetColor();
}

void MessageNetwork::CallStart() {
  // Pairs each input field with the stored name it edits, and fills it without raising the field's
  // change notification.
  for (auto [input, name] :
       {std::pair{&inputNamePlay, &Modules::namePlayOnline}, {&inputNameRoom, &Modules::nameRoomOnline}})
    if (GameObject* o = *input)
      if (auto* field = o->GetComponent<InputField>()) field->SetTextWithoutNotify(*name);
  SceneOps::Show(contentFullA, false);
  StartLoading(loadingTextA);
  CancelInvoke("UpdateRooms");
  InvokeRepeating("UpdateRooms", 0, 3);
}

void MessageNetwork::ButtonNetwork() {
  SceneOps::Show(panelNetwork, true);
  SceneOps::Show(panelRanking, false);
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageNetwork::ButtonRanking() {
  SceneOps::Show(panelNetwork, false);
  SceneOps::Show(panelRanking, true);
  SceneOps::Show(contentFullB, false);
  StartLoading(loadingTextB);
  StartLoadRanking();
  Modules::PlayAudioClipFree(Modules::audioButton);
}

void MessageNetwork::StartLoadRanking() {
  // A flag still true from an earlier post would let the poll below pass at once, before the new
  // score is answered.
  statusPost = false;
  CancelInvoke("PostDataMultiplayer");
  StartTask(PostTask());
  PostDataMultiplayer();
}

Task MessageNetwork::PostTask() {
  bool posted = false;
  co_await PostScore(&posted);
  statusPost = posted;
}

void MessageNetwork::PostDataMultiplayer() {
  // The poll re-arms itself each second until PostTask raises the flag, so the list is requested
  // after the post.
  if (!statusPost) {
    Invoke("PostDataMultiplayer", 1.0f);
    return;
  }
  StartTask(FetchScoreList(ScoreServerUrl(Modules::linkGetDataMultiplayer), ScoreListForm(),
                           [this](std::vector<ScoreRow> rows) { BuildList(rows); }));
}

void MessageNetwork::BuildList(const std::vector<ScoreRow>& rows) {
  if (rows.empty() || !listTempMultiPlayer) return;  // the loading label stays
  listAvatarMultiPlayer.clear();
  // Destroying the old panel also empties the avatar references held by its pending downloads,
  // which is how their callbacks notice the rebuild.
  if (GameObject* old = panelTopMultiPlayer) Engine::Current().Destroy(old);
  GameObject* holder = contentFullB;
  GameObject* panel =
      Engine::Current().Instantiate(*listTempMultiPlayer, holder ? &holder->transform : nullptr);
  if (!panel) return;
  panel->SetActive(true);
  panelTopMultiPlayer = panel;
  GameObject* content = Child(panel, "Content");
  // The template's own row serves as rank 1 and gives the origin from which the other rows are
  // placed.
  GameObject* first = Child(content, "Item");
  if (!first) return;
  const Vector2 origin = RectTransform::Of(*first).AnchoredPosition();
  for (const ScoreRow& row : rows) {
    // The place comes from the rank, not from the position in the vector: with the default spacing
    // of 46, rank 3 gives i = 2 and lies 92 below the first row. Odd i, so ranks 2, 4 and so on,
    // get the line colour.
    const int i = row.rank - 1;
    GameObject* item = first;
    if (i > 0) {
      item = listRow ? Engine::Current().Instantiate(listRow, &content->transform) : nullptr;
      if (!item) continue;
      item->name = "Item";
      RectTransform::Of(*item).SetAnchoredPosition({origin.x, origin.y - rowSpacing * static_cast<float>(i)});
      if (i % 2 == 1)
        if (auto* image = item->GetComponent<Image>()) image->SetColor(Modules::colorListLine);
    }
    SceneOps::SetText(Child(item, "Name"), row.name);
    SceneOps::SetText(Child(item, "Score"), row.score);
    SceneOps::SetText(Child(item, "Index"), std::to_string(row.rank));
    // The slot is reserved before the download starts, so pictures arriving in a different order
    // still land at their own row's index. An index is kept rather than a reference because
    // push_back may move the vector's storage.
    const size_t slot = listAvatarMultiPlayer.size();
    listAvatarMultiPlayer.push_back(nullptr);
    // Pictures are fetched only while the dialog is on screen.
    if (gameObject().ActiveInHierarchy()) {
      Ref<GameObject> avatar = Child(item, "Avatar");
      StartTask(LoadAvatar(row.avatarUrl, [this, slot, avatar](PictureRef picture) {
        if (!avatar) return;  // the list was rebuilt meanwhile
        if (auto* image = avatar->GetComponent<Image>()) image->SetPicture(picture);
        if (slot < listAvatarMultiPlayer.size()) listAvatarMultiPlayer[slot] = picture;
      }));
    }
  }
  panel->transform.SetLocalPosition(pointListMultiPlayer);
  // Comes after the loop because the panel's size is worked out from the rows it holds.
  AttachScrollableList(contentFullB, *panel);
  SceneOps::Show(loadingTextB, false);
  SceneOps::Show(contentFullB, true);
}

// Shared by both name fields. save takes no argument, so field must be assigned before it is
// called; returnColor is the name of the method that ends the flash. A missing input or InputField
// counts as an empty name and returns false.
bool MessageNetwork::CheckAndSave(const Ref<GameObject>& input, std::string& field, void (*save)(),
                                  const char* returnColor) {
  GameObject* o = input;
  auto* box = o ? o->GetComponent<InputField>() : nullptr;
  std::string text = box ? box->GetText() : std::string();
  const size_t begin = text.find_first_not_of(" \t\r\n");
  const size_t end = text.find_last_not_of(" \t\r\n");
  // For "  Bob " begin is 2 and end is 4, which gives 3 characters. Text of blanks alone has no
  // begin, and substr would throw on npos, hence the separate case.
  text = begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
  if (!text.empty()) {
    field = text;
    save();
    return true;
  }
  if (Image* image = FieldImage(input)) image->SetColor(Color(1, 0.2f, 0.2f, 1));
  // A second failed press starts the full second again instead of letting the earlier timer cut
  // the new flash short.
  CancelInvoke(returnColor);
  Invoke(returnColor, 1.0f);
  return false;
}

bool MessageNetwork::CheckAndSavePlay() {
  return CheckAndSave(inputNamePlay, Modules::namePlayOnline, &Modules::SaveNetworkNamePlay,
                      "ReturnColorPlay");
}

bool MessageNetwork::CheckAndSaveRoom() {
  return CheckAndSave(inputNameRoom, Modules::nameRoomOnline, &Modules::SaveNetworkNameRoom,
                      "ReturnColorRoom");
}

void MessageNetwork::ReturnColorPlay() {
  if (Image* image = FieldImage(inputNamePlay)) image->SetColor(originColorPlay);
}

void MessageNetwork::ReturnColorRoom() {
  if (Image* image = FieldImage(inputNameRoom)) image->SetColor(originColorRoom);
}

void MessageNetwork::ShowQuickMessage(const std::string& messageInput, float timeHide) {
  // Without the cancel, the timer of a previous message could hide this one early.
  CancelInvoke("HideQuickMessage");
  SceneOps::Show(quickMessageBox, true);
  SceneOps::SetText(textContentMessage, messageInput);
  Invoke("HideQuickMessage", timeHide);
}

void MessageNetwork::HideQuickMessage() { SceneOps::Show(quickMessageBox, false); }

void MessageNetwork::ButtonCloseBox() {
  CancelInvoke("UpdateRooms");
  // The pending hide is cancelled, so the box has to be hidden directly on the next line.
  CancelInvoke("HideQuickMessage");
  SceneOps::Show(quickMessageBox, false);
  SceneOps::SetTrigger(&gameObject(), "TriClose");
  Modules::PlayAudioClipFree(Modules::audioButton);
}

}  // namespace zk

#include "online/RivalPanel.h"

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "online/ScoreExchanges.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Image.h"

namespace zk::RivalPanel {

namespace {
GameObject* Child(std::string_view name) {
  GameObject* panel = Modules::panelHighScoreNow;
  if (!panel) return nullptr;
  Transform* t = panel->transform.Find(name);
  return t ? &t->gameObject() : nullptr;
}

RivalAvatar* Waiter() {
  GameObject* avatar = Child("Avatar");
  return avatar ? avatar->GetComponent<RivalAvatar>() : nullptr;
}

Task Download(std::string url) {
  HttpRequestRef request = Http::GetPicture(url);
  while (!request->IsDone()) co_await WaitForSeconds{0.1f};
  const PictureRef& picture = request->GetPicture();
  const bool failed = request->HasError() || !picture || picture->Empty();
  if (failed)
    Log::Warn("rival avatar ", ForLog(url), ": ",
              request->HasError() ? request->Error() : std::string("no picture in the reply"),
              "; the no-picture avatar is shown");
  RivalAvatar* waiter = Waiter();
  if (waiter && waiter->expectedUrl != url) co_return;  // the panel shows another rival now
  SetAvatar(failed ? nullptr : AvatarRegion(*picture));
}
}  // namespace

Image* AvatarImage() {
  GameObject* avatar = Child("Avatar");
  return avatar ? avatar->GetComponent<Image>() : nullptr;
}

PictureRef AvatarPicture() {
  Image* image = AvatarImage();
  return image ? image->GetPicture() : nullptr;
}

void SetAvatar(const PictureRef& picture) {
  if (Image* image = AvatarImage()) {
    image->SetPicture(picture ? picture : Modules::iconAvatarNull);
    // The slot is drawn faint while it waits; a picture shows in full.
    image->SetColor(Color::White());
  }
}

void SetName(std::string_view text) { SceneOps::SetText(Child("TextHighScore"), text); }

std::string GetName() { return SceneOps::GetText(Child("TextHighScore")); }

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string ForLog(std::string_view text) {
  std::string out(text.substr(0, 80));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

bool LoadImage(Behaviour& owner, const std::string& url, double& lastStart) {
  // The panel waits for this rival's picture even when the download is skipped, so an
  // earlier rival's picture that lands later is not shown for this one.
  if (RivalAvatar* waiter = Waiter()) waiter->expectedUrl = url;
  const double now = Time::Now();
  if (now - lastStart < kGuardSeconds) return false;
  lastStart = now;
  if (url == "Null" || url.empty()) return true;
  // While the picture is on its way the slot is faint and the wait ring turns over it;
  // the ring hides itself once a picture is in.
  if (Image* image = AvatarImage()) {
    image->SetPicture(nullptr);
    image->SetColor(Color(1, 1, 1, 0.25f));
    if (Transform* ring = image->gameObject().transform.Find("AvatarWait"))
      ring->gameObject().SetActive(true);
  }
  owner.StartTask(Download(url));
  return true;
}

}  // namespace zk::RivalPanel

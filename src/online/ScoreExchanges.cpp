/*
 * Builds the score server's forms and runs its requests as coroutines that yield while they wait.
 * PostScore and FetchScoreList both go through RunFormRequest, which turns a failed request into
 * an empty body; the first then looks for the done reply, the second splits the body into rows.
 * LoadAvatar fetches a picture on its own path and cuts it with AvatarRegion. Pointers handed in,
 * such as statusPost, must stay valid until the task ends.
 */
#include "online/ScoreExchanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Modules.h"
#include "platform/Device.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"

namespace zk {

namespace {
constexpr const char* kTable = "useZorvik";
constexpr const char* kLimit = "30";

std::string OrNull(std::string value) { return value.empty() ? "Null" : value; }
std::string StoredCountry() { return OrNull(PlayerPrefs::GetString("CodeCountry", "")); }
}  // namespace

std::string ScoreServerUrl(std::string_view path) {
  return ServiceSettings::Current().scoreServer + std::string(path);
}

HttpForm ScorePostForm(const std::string& deviceId) {
  HttpForm form;
  form.AddField("table", kTable)
      .AddField("idUser", deviceId)
      .AddField("name", Modules::fbName)
      .AddField("avatar", OrNull(Modules::fbLinkAvatar))
      .AddField("score", static_cast<int>(std::lround(Modules::totalScore)))
      .AddField("country", StoredCountry())
      .AddField("win", Modules::winNow)
      .AddField("lose", Modules::loseNow)
      .AddField("fail", Modules::failNow);
  return form;
}

HttpForm CountryListForm() {
  HttpForm form;
  form.AddField("table", kTable).AddField("limit", kLimit).AddField("country", StoredCountry());
  return form;
}

HttpForm ScoreListForm() {
  HttpForm form;
  form.AddField("table", kTable).AddField("limit", kLimit);
  return form;
}

Task RunFormRequest(std::string url, HttpForm form, std::string* body) {
  HttpRequestRef request = Http::PostForm(url, form);
  float runTime = 0;
  // runTime adds up the requested waits, not measured time, so the budget is in effect a number of
  // polls.
  while (!request->IsDone() && runTime < Modules::maxTime) {
    runTime += Modules::requestTime;
    co_await WaitForSeconds{Modules::requestTime};
  }
  // Past the budget nothing is aborted: the HTTP layer's own time-outs end it.
  co_await request->Wait();
  *body = request->HasError() ? std::string() : request->Text();
}

Task PostScore(bool* statusPost) {
  const std::string deviceId = Device::UniqueIdentifier();
  if (deviceId == "Null") {
    *statusPost = true;
    co_return;
  }
  // Only what this post carried is taken off: a race decided while it is on its way
  // goes with the next one.
  const int win = Modules::winNow, lose = Modules::loseNow, fail = Modules::failNow;
  std::string body;
  // The form is built before the first suspension, so it carries the same counts as the copies
  // above.
  co_await RunFormRequest(ScoreServerUrl(Modules::linkPost), ScorePostForm(deviceId), &body);
  if (IsPostDone(body)) {
    *statusPost = true;
    // With 2 wins sent and a third counted meanwhile, 3 - 2 leaves 1 for the next post; the max
    // keeps a counter that was lowered in between from going negative.
    Modules::winNow = std::max(0, Modules::winNow - win);
    Modules::loseNow = std::max(0, Modules::loseNow - lose);
    Modules::failNow = std::max(0, Modules::failNow - fail);
  } else {
    *statusPost = false;
  }
}

Task FetchScoreList(std::string url, HttpForm form, std::function<void(std::vector<ScoreRow>)> onRows) {
  std::string body;
  co_await RunFormRequest(std::move(url), std::move(form), &body);
  // A failed request still calls onRows, with no rows.
  onRows(SplitScoreList(body));
}

PictureRef AvatarRegion(const Picture& picture) {
  auto out = std::make_shared<Picture>();
  out->name = picture.name;
  // A 200 x 300 picture gives 128 x 128 with firstRow 172, so rows 172 to 299 are copied; a 64 x
  // 64 one is copied whole from row 0.
  out->width = std::min(picture.width, 128);
  out->height = std::min(picture.height, 128);
  out->rgba.resize(static_cast<size_t>(out->width) * out->height * 4);
  // Rows are stored top first, so the lower-left corner is the last rows.
  const int firstRow = picture.height - out->height;
  // Source and target rows can differ in length, so each row is copied separately, at 4 bytes a
  // pixel.
  for (int y = 0; y < out->height; ++y)
    std::memcpy(&out->rgba[static_cast<size_t>(y) * out->width * 4],
                &picture.rgba[(static_cast<size_t>(firstRow + y) * picture.width) * 4],
                static_cast<size_t>(out->width) * 4);
  return out;
}

Task LoadAvatar(std::string url, std::function<void(PictureRef)> onPicture) {
  if (url == "Null") co_return;
  HttpRequestRef request = Http::GetPicture(url);
  while (!request->IsDone()) co_await WaitForSeconds{0.1f};
  const PictureRef& picture = request->GetPicture();
  if (!request->HasError() && picture && !picture->Empty()) onPicture(AvatarRegion(*picture));
}

}  // namespace zk

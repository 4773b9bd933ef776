#pragma once
// The score server's exchanges as resumable tasks: the score post, the score
// lists and the avatar downloads. Each runs on its owner's object and never
// blocks a frame; a failure only leaves the owner's state as it was.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "online/ScoreList.h"
#include "platform/Picture.h"
#include "platform/Task.h"

namespace zk {

class HttpForm;

/// The score server's base address followed by `path` (one of the link settings).
std::string ScoreServerUrl(std::string_view path);

/// The post's form from the game state: table, device identifier, name, avatar,
/// rounded best score, country, win, lose and fail, in that order.
HttpForm ScorePostForm(const std::string& deviceId);
/// table, limit and the stored country (or "Null").
HttpForm CountryListForm();
/// table and limit (the multiplayer and the world lists).
HttpForm ScoreListForm();

/// Posts `form` to `url`, polls every `requestTime` up to `maxTime` and then waits
/// for the HTTP layer to finish; `body` gets the reply text, empty on failure.
Task RunFormRequest(std::string url, HttpForm form, std::string* body);

/// Posts the best score. statusPost becomes true on "Done" (and the online
/// counters lose what the post carried) or when the device has no identifier,
/// false otherwise.
Task PostScore(bool* statusPost);

/// Fetches a score list and hands its rows (none for "null", "" or a failure) to `onRows`.
Task FetchScoreList(std::string url, HttpForm form, std::function<void(std::vector<ScoreRow>)> onRows);

/// Downloads an avatar; `onPicture` gets at most its lower-left 128 x 128 pixels.
/// Nothing is called for "Null", a failed download or a body that is no picture.
Task LoadAvatar(std::string url, std::function<void(PictureRef)> onPicture);

/// The lower-left min(w,128) x min(h,128) pixels of `picture`.
PictureRef AvatarRegion(const Picture& picture);

}  // namespace zk

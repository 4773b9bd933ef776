#pragma once
// The run's score-to-beat panel (panelHighScoreNow): its "Avatar" picture, the
// rival's name in "TextHighScore" and the throttled avatar download shared by
// the main screen (the first target) and the track (every next one).

#include <string>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Picture.h"
#include "platform/Task.h"

namespace zk {

class Image;

/// On the panel's "Avatar": the address whose picture the panel waits for, so a
/// download that ends after the panel moved on to another rival is dropped.
class RivalAvatar : public Behaviour {
 public:
  ZK_BEHAVIOUR(RivalAvatar)
  std::string expectedUrl;
};

namespace RivalPanel {

/// Seconds between two avatar downloads (and two marker effects) at least.
inline constexpr double kGuardSeconds = 0.2;

/// The panel's "Avatar" image, or null without a panel.
Image* AvatarImage();
/// The picture the panel's "Avatar" shows now (may be null).
PictureRef AvatarPicture();
/// Puts the picture into "Avatar"; null puts `iconAvatarNull`.
void SetAvatar(const PictureRef& picture);
/// The text of the panel's "TextHighScore" (the rival's name).
void SetName(std::string_view text);
std::string GetName();
/// ASCII letters in capitals; other bytes (UTF-8 names) unchanged.
std::string Upper(std::string_view text);
/// Text from the server fit for one log line: control characters as '?', at most 80 bytes.
std::string ForLog(std::string_view text);

/// Starts the avatar download on `owner` unless the last one started (at `lastStart`,
/// scaled game time) less than 0.2 s ago; returns whether it started. Meanwhile the slot
/// is empty under its wait ring. A picture that arrives is cut to its lower-left
/// 128 x 128 pixels and put into "Avatar" if the panel still waits for `url`; a failed
/// download or a body that is no picture puts the no-picture avatar, with one log line.
/// "Null" downloads nothing and leaves the picture as it is.
bool LoadImage(Behaviour& owner, const std::string& url, double& lastStart);

}  // namespace RivalPanel
}  // namespace zk

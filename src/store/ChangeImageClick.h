#pragma once
// The button of one list entry on the character page: hands its id to the page
// and shows whether it is the entry being looked at.

#include <string>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Picture.h"

namespace zk {

class ChangeImageClick : public Behaviour {
 public:
  ZK_BEHAVIOUR(ChangeImageClick, ZK_METHOD(ChangeImageClick, OpenImageFront),
               ZK_METHOD(ChangeImageClick, CloseImageFront))

  /// The id of the character or hoverboard of this entry.
  std::string codeObject;
  /// Look while chosen.
  PictureRef spriteFrontButton;
  Color colorFontButton = Color::White();
  /// Normal look.
  PictureRef spriteOriginButton;
  Color colorOriginButton = Color::White();

  /// The entry's click: the character page gets nameFunction ("ButtonHeroClick" or
  /// "ButtonSkisClick") with codeObject, then the entry shows as chosen.
  void ButtonClick(std::string_view nameFunction);
  /// Chosen look; the badge goes to the "Default" layer and a spinning thumbnail starts.
  void OpenImageFront();
  /// Normal look; the badge goes to "KVL-Night" and a spinning thumbnail stops at rest.
  void CloseImageFront();
};

}  // namespace zk

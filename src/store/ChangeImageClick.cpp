/*
 * Switches one list entry between its chosen and normal look and passes its click on to the
 * character page. The badge is looked up as the entry's first child and the thumbnail model as its
 * second, so the order of the children matters.
 */
#include "store/ChangeImageClick.h"

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "store/PageConstructHero.h"
#include "track/RotateZModels.h"

namespace zk {

namespace {

GameObject* Child(const GameObject& o, int index) {
  Transform* t = index < o.transform.ChildCount() ? o.transform.GetChild(index) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

// An entry whose second child has no RotateZModels gives null; opening or closing it then changes
// only the picture, the color and the badge's layer.
RotateZModels* Spinner(const GameObject& o) {
  GameObject* second = Child(o, 1);
  return second ? second->GetComponent<RotateZModels>() : nullptr;
}

}  // namespace

void ChangeImageClick::ButtonClick(std::string_view nameFunction) {
  auto* page = SceneOps::PageBehaviour<PageConstructHero>(Modules::containHeroConstruct, "MainCamera");
  if (!page || !page->CallWithCode(nameFunction, codeObject))
    Log::Warn("list entry ", codeObject, ": no character page takes \"", nameFunction, "\"");
  // Comes after the page's handler, which resets the entries with other ids and leaves this one to
  // open itself.
  OpenImageFront();
}

void ChangeImageClick::OpenImageFront() {
  if (auto* image = gameObject().GetComponent<Image>()) {
    image->SetPicture(spriteFrontButton);
    image->SetColor(colorFontButton);
  }
  if (GameObject* badge = Child(gameObject(), 0)) Modules::SetLayer(*badge, "Default", true);
  if (RotateZModels* spin = Spinner(gameObject())) spin->StartRotate();
}

void ChangeImageClick::CloseImageFront() {
  if (auto* image = gameObject().GetComponent<Image>()) {
    image->SetPicture(spriteOriginButton);
    image->SetColor(colorOriginButton);
  }
  if (GameObject* badge = Child(gameObject(), 0)) Modules::SetLayer(*badge, "KVL-Night", true);
  if (RotateZModels* spin = Spinner(gameObject())) spin->StopRotate();
}

}  // namespace zk

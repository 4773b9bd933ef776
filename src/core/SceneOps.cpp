/*
 * Wraps common scene changes so that callers need not test for absent objects or components. A
 * missing reference, child or component ends a call quietly, and lookups then give false, null or
 * an empty string. The label functions share LabelOf, while the trigger, button, image and
 * particle functions look only at the object itself. MainTerrain and MainCameraRig search anew on
 * every call, so no pointer is cached here.
 */
#include "core/SceneOps.h"

#include <vector>

#include "core/Modules.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "runner/CameraController.h"
#include "track/TerrainController.h"

namespace zk::SceneOps {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// An active object under a hidden parent counts as hidden.
bool IsShown(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }

bool CallOn(const Ref<GameObject>& object, std::string_view method) {
  if (!object) return false;
  bool called = false;
  // The call stands on the right of |=, so it runs for every behaviour even after one has returned
  // true.
  for (Behaviour* b : object->GetComponents<Behaviour>()) called |= b->CallMethod(method);
  return called;
}

bool CallOnChild(const Ref<GameObject>& object, std::string_view child, std::string_view method) {
  if (!object) return false;
  Transform* t = object->transform.Find(child);
  return t && CallOn(&t->gameObject(), method);
}

TerrainController* MainTerrain() {
  return PageBehaviour<TerrainController>(Modules::containMainGame, "MainCamera");
}

CameraController* MainCameraRig() {
  GameObject* rig = Engine::Current().Find("CameraRig");
  return rig ? rig->GetComponentInChildren<CameraController>(true) : nullptr;
}

void DestroyChildren(const Ref<GameObject>& object) {
  if (!object) return;
  // Outside a frame step Destroy frees at once and edits the child list, so walk a copy,
  // holding handles in case a child's OnDestroy takes a sibling with it.
  std::vector<Ref<GameObject>> children;
  for (Transform* c : object->transform.Children()) children.emplace_back(&c->gameObject());
  for (const Ref<GameObject>& c : children)
    if (c) Engine::Current().Destroy(c.Get());
}

namespace {
// A label on the object itself wins over one in its children. Null means neither was found, so
// callers must check the result.
Text* LabelOf(const Ref<GameObject>& o) {
  if (!o) return nullptr;
  if (Text* t = o->GetComponent<Text>()) return t;
  return o->GetComponentInChildren<Text>(true);
}
}  // namespace

void SetText(const Ref<GameObject>& label, std::string_view text) {
  if (Text* t = LabelOf(label)) t->SetText(std::string(text));
}

std::string GetText(const Ref<GameObject>& label) {
  Text* t = LabelOf(label);
  return t ? t->GetText() : std::string();
}

void SetFont(const Ref<GameObject>& label, bool bodyFont) {
  if (Text* t = LabelOf(label)) {
    // The font and the language code both derive from Modules::indexLanguage and are set together;
    // after the index changes, this must be called again for the label to follow.
    t->SetFont(
        FontRegistry::Default().LanguageFont(Modules::indexLanguage, bodyFont ? FontSlot::B : FontSlot::A));
    t->SetLanguage(std::string(FontRegistry::LanguageCode(Modules::indexLanguage)));
  }
}

void SetTrigger(const Ref<GameObject>& object, std::string_view trigger) {
  if (!object) return;
  if (Animator* a = object->GetComponent<Animator>()) a->SetTrigger(trigger);
}

void SetInteractable(const Ref<GameObject>& button, bool interactable) {
  if (!button) return;
  if (Selectable* s = button->GetComponent<Selectable>()) s->SetInteractable(interactable);
}

void SetImageEnabled(const Ref<GameObject>& image, bool enabled) {
  if (!image) return;
  if (Image* i = image->GetComponent<Image>()) i->SetEnabled(enabled);
}

void PlayParticles(const Ref<GameObject>& effect) {
  if (!effect) return;
  if (ParticleSystem* p = effect->GetComponent<ParticleSystem>()) p->Play();
}

}  // namespace zk::SceneOps

#include "core/SceneOps.h"

#include "core/Modules.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "runner/CameraController.h"
#include "track/TerrainController.h"

namespace zk::SceneOps {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsShown(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }

bool CallOn(const Ref<GameObject>& object, std::string_view method) {
  if (!object) return false;
  bool called = false;
  for (Behaviour* b : object->GetComponents<Behaviour>()) called |= b->CallMethod(method);
  return called;
}

bool CallOnChild(const Ref<GameObject>& object, std::string_view child, std::string_view method) {
  if (!object) return false;
  Transform* t = object->transform.Find(child);
  return t && CallOn(&t->gameObject(), method);
}

TerrainController* MainTerrain() { return PageBehaviour<TerrainController>(Modules::containMainGame, "MainCamera"); }

CameraController* MainCameraRig() {
  GameObject* rig = Engine::Current().Find("CameraRig");
  return rig ? rig->GetComponentInChildren<CameraController>(true) : nullptr;
}

void DestroyChildren(const Ref<GameObject>& object) {
  if (!object) return;
  for (Transform* c : object->transform.Children()) Engine::Current().Destroy(&c->gameObject());
}

// Interface parts (labels, buttons, images, animation controllers, particles).
void SetText(const Ref<GameObject>&, std::string_view) {}
std::string GetText(const Ref<GameObject>&) { return {}; }
void SetFont(const Ref<GameObject>&, bool) {}
void SetTrigger(const Ref<GameObject>&, std::string_view) {}
void SetInteractable(const Ref<GameObject>&, bool) {}
void SetImageEnabled(const Ref<GameObject>&, bool) {}
void PlayParticles(const Ref<GameObject>&) {}

}  // namespace zk::SceneOps

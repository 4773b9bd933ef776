#include "content/WorldPresentation.h"

#include "content/UiKit.h"
#include "dialogs/DebugController.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/scene/BlobShadow.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "track/ChangeHeightFog.h"
#include "track/CurvedController.h"
#include "track/RotateSkyBox.h"
#include "track/ShadowFixed.h"

namespace zk::WorldPresentation {

GameObject& BuildCurvedWorld() {
  GameObject* root = GameObject::Create("curvedWorld");
  auto* curve = root->AddComponent<CurvedController>();
  // The far track always falls away over the horizon; sideways it swings both
  // ways. The biases keep the first stretch in front of the runner straight,
  // where lanes and obstacles must read true.
  curve->minXBend = -2.5f;
  curve->maxXBend = 2.5f;
  curve->minYBend = -3.0f;
  curve->maxYBend = -1.0f;
  curve->minXBias = 0;
  curve->maxXBias = 12;
  curve->minYBias = 0;
  curve->maxYBias = 8;
  CurvedWorld::pivot = {0, 0, 0};
  CurvedWorld::horizontalBend = 1.2f;
  CurvedWorld::verticalBend = -2.0f;
  CurvedWorld::horizontalBias = 6;
  CurvedWorld::verticalBias = 4;
  return *root;
}

void SetupCamera(GameObject& camera) {
  auto* fog = camera.AddComponent<ChangeHeightFog>();
  // Only the balloon flight turns it on.
  fog->SetEnabled(false);
  camera.AddComponent<RotateSkyBox>()->speed = 1;
}

PrefabRef BlobShadowTemplate() {
  static const PrefabRef prefab = MakePrefab("FakeShadow", [] {
    GameObject* o = GameObject::Create("FakeShadow");
    o->transform.SetLocalScale({1.3f, 1, 1.3f});
    o->AddComponent<MeshRenderer>(BlobShadow::SharedMesh(), BlobShadow::MakeMaterial(0.55f));
    return o;
  });
  return prefab;
}

void AddGroundShadow(GameObject& figure, GameObject& probe) {
  auto* shadow = figure.AddComponent<ShadowFixed>();
  shadow->fakeShadow = BlobShadowTemplate();
  shadow->pointRaycast = &probe;
  shadow->colliderAllow = LayerMask::GetMask({"KVL-Terrain"});
}

GameObject& BuildDebugOverlay() {
  GameObject& root = RectTransform::CreateElement("CanvasDebug", nullptr, {480, 800})->gameObject();
  Canvas* canvas = root.AddComponent<Canvas>();
  canvas->referenceResolution = {480, 800};
  canvas->matchWidthOrHeight = 0.5f;
  canvas->sortingOrder = 100;
  Text& label = UiKit::Label("TextDebug", &root.transform, UiKit::Anchor::TopLeft, {8, -90}, {464, 700}, "",
                             16, Color::White(), true);
  label.raycastTarget = false;
  label.SetAlignment(TextAnchor::UpperLeft);
  label.gameObject().SetActive(false);
  root.AddComponent<DebugController>()->textDebug = &label.gameObject();
  return root;
}

}  // namespace zk::WorldPresentation

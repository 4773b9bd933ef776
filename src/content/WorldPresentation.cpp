#include "content/WorldPresentation.h"

#include "content/UiKit.h"
#include "dialogs/DebugController.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/BlobShadow.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/ParticleRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "track/ChangeHeightFog.h"
#include "track/ChangeLightFence.h"
#include "track/CurvedController.h"
#include "track/RotateParticleSpeed.h"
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

GameObject& BuildSpeedLines(GameObject& camera) {
  // The holder's turn and the screen-shape angle of the effect (-135 on a portrait
  // screen) add up to a cone aimed back at the camera; wider screens tilt it aside.
  GameObject* holder = GameObject::Create("SpeedLinesHolder", &camera.transform);
  holder->transform.SetLocalPosition({0, 0, 16});
  holder->transform.SetLocalEulerAngles({0, -45, 0});
  GameObject* lines = GameObject::Create("parSpeedFly", &holder->transform);
  auto* p = lines->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  p->looping = true;
  p->duration = 1;
  p->startLifetime = 0.4f;
  p->startSpeed = 45;
  p->startSize = 0.12f;
  p->startColor = Color(1, 1, 1, 0.7f);
  p->rateOverTime = 70;
  p->coneAngle = 28;
  p->seed = 7;
  lines->AddComponent<ParticleRenderer>()->fadeOutFraction = 0.5f;
  lines->AddComponent<RotateParticleSpeed>();
  lines->SetActive(false);
  return *lines;
}

void AddFenceLight(GameObject& fence) {
  static const MeshRef lamp = Meshes::Box({0.5f, 0.32f, 0.32f});
  auto light = [](const char* name, Color c) {
    MaterialRef m = MakeMaterial(name, c);
    m->unlit = true;
    return m;
  };
  static const MaterialRef red = light("LightRed", Color::FromBytes(255, 40, 30));
  static const MaterialRef green = light("LightGreen", Color::FromBytes(40, 255, 90));
  static const MaterialRef yellow = light("LightYellow", Color::FromBytes(255, 200, 30));
  GameObject* o = GameObject::Create("LightFence", &fence.transform);
  // Clear of the post lamps of lit scenes.
  o->transform.SetLocalPosition({0, 1.76f, 0});
  auto* renderer = o->AddComponent<MeshRenderer>(lamp, red);
  auto* blink = o->AddComponent<ChangeLightFence>();
  blink->lightRed = red;
  blink->lightGreen = green;
  blink->lightYellow = yellow;
  blink->timeChange = {1.5f, 3.0f};
  blink->myRenderer = renderer;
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
  // A dark pane keeps the lines readable over any scene; the label is its child.
  Image& pane = UiKit::Panel("TextDebug", &root.transform, UiKit::Anchor::TopLeft, {8, -90}, {280, 580},
                             Color(0, 0, 0, 0.55f));
  pane.raycastTarget = false;
  Text& label = UiKit::Label("Text", &pane.transform(), UiKit::Anchor::Stretch, {6, 4}, {}, "", 14,
                             Color::White(), true);
  label.raycastTarget = false;
  label.SetAlignment(TextAnchor::UpperLeft);
  pane.gameObject().SetActive(false);
  root.AddComponent<DebugController>()->textDebug = &pane.gameObject();
  return root;
}

}  // namespace zk::WorldPresentation

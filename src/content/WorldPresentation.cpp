/*
 * Sets up the scene's presentation: track bending, camera effects, fence lights, shadows, bursts,
 * prop wiggles, the avatar slot and the debug overlay. The functions create objects or add
 * components to those passed in, and fill the components' public fields; the components do the
 * work at run time. Meshes, materials, clips and templates that many objects use are
 * function-level statics, made at first use and shared afterwards. Several effects are built
 * hidden or stopped, so the code that receives them has to start them.
 */
#include "content/WorldPresentation.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/UiKit.h"
#include "core/Modules.h"
#include "dialogs/AutoDisableMe.h"
#include "dialogs/CallAniRandom.h"
#include "dialogs/DebugController.h"
#include "dialogs/DisableMe.h"
#include "i18n/AllLanguages.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSynth.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/BlobShadow.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/ParticleRenderer.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "track/ChangeHeightFog.h"
#include "track/ChangeLightFence.h"
#include "track/CurvedController.h"
#include "track/DestroyParticle.h"
#include "track/PlayParticle.h"
#include "track/RotateParticleSpeed.h"
#include "track/RotateQuads.h"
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
  // These ranges belong to the controller, while the bends and biases set further down are the
  // values in force at the start.
  curve->maxXBend = 2.5f;
  curve->minYBend = -3.0f;
  curve->maxYBend = -1.0f;
  curve->minXBias = 0;
  curve->maxXBias = 12;
  curve->minYBias = 0;
  curve->maxYBias = 8;
  // CurvedWorld's values are static and so shared by the whole program. The starting values lie
  // inside the controller's ranges: 1.2 within -2.5 to 2.5, -2 within -3 to -1, and the biases 6
  // and 4 in the middle of theirs. Keep them inside when changing a range.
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
  // Unlike the fog, this component is left enabled.
  camera.AddComponent<RotateSkyBox>()->speed = 1;
}

GameObject& BuildSpeedLines(GameObject& camera) {
  // The holder's turn and the screen-shape angle of the effect (-135 on a portrait
  // screen) add up to a cone aimed back at the camera; wider screens tilt it aside.
  GameObject* holder = GameObject::Create("SpeedLinesHolder", &camera.transform);
  // The source stands 16 in front of the camera. At speed 45 and a life of 0.4 seconds a streak
  // covers 18, so it can just pass the viewer before it ends; a slower or shorter one would die in
  // sight.
  holder->transform.SetLocalPosition({0, 0, 16});
  // On a portrait screen, -45 here and -135 on the child make -180, which is straight back.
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
  // With a life of 0.4 seconds, 70 a second keeps about 28 streaks alive at once.
  p->rateOverTime = 70;
  p->coneAngle = 28;
  p->seed = 7;
  lines->AddComponent<ParticleRenderer>()->fadeOutFraction = 0.5f;
  lines->AddComponent<RotateParticleSpeed>();
  // Returned inactive and with playOnAwake off, so showing the effect takes both activating the
  // object and starting the system.
  lines->SetActive(false);
  return *lines;
}

// Adds one lamp above the fence. The lamp mesh and the three materials are shared by all fences,
// so a change to a material's colour would show on every one of them, while giving a renderer
// another material affects that fence alone.
void AddFenceLight(GameObject& fence) {
  static const MeshRef lamp = Meshes::Box({0.5f, 0.32f, 0.32f});
  auto light = [](const char* name, Color c) {
    MaterialRef m = MakeMaterial(name, c);
    // Unlit, so the lamp keeps its full colour whatever the scene's lighting.
    m->unlit = true;
    return m;
  };
  static const MaterialRef red = light("LightRed", Color::FromBytes(255, 40, 30));
  static const MaterialRef green = light("LightGreen", Color::FromBytes(40, 255, 90));
  static const MaterialRef yellow = light("LightYellow", Color::FromBytes(255, 200, 30));
  GameObject* o = GameObject::Create("LightFence", &fence.transform);
  // Clear of the post lamps of lit scenes.
  o->transform.SetLocalPosition({0, 1.76f, 0});
  // The lamp begins red; the blinking component gets this renderer together with the three
  // materials to choose from.
  auto* renderer = o->AddComponent<MeshRenderer>(lamp, red);
  auto* blink = o->AddComponent<ChangeLightFence>();
  blink->lightRed = red;
  blink->lightGreen = green;
  blink->lightYellow = yellow;
  blink->timeChange = {1.5f, 3.0f};
  blink->myRenderer = renderer;
}

// One template serves every figure. The scale widens the blob to 1.3 along the ground and leaves
// its height alone.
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
  // Only the probe's address is kept, so the probe has to live as long as the figure's shadow
  // component.
  shadow->pointRaycast = &probe;
  // The mask holds the terrain layer alone, so obstacles and figures on other layers do not count
  // as ground.
  shadow->colliderAllow = LayerMask::GetMask({"KVL-Terrain"});
}

// The template is built by the lambda and shared through the static. Its object carries the
// particles, their renderer and the component that holds the sound, so one instance brings the
// whole effect.
PrefabRef CrashBurstTemplate() {
  static const PrefabRef prefab = MakePrefab("CrashBurst", [] {
    GameObject* o = GameObject::Create("CrashBurst");
    // Thrown up and back towards the camera, falling again within the second.
    o->transform.SetLocalEulerAngles({-60, 180, 0});
    auto* p = o->AddComponent<ParticleSystem>();
    p->looping = false;
    p->duration = 0.5f;
    p->startLifetime = 0.8f;
    p->startSpeed = 9;
    p->startSize = 0.35f;
    p->startColor = Color::FromBytes(255, 196, 64);
    p->gravityModifier = 1.5f;
    // With no steady rate, the particles come from the single burst: 24 at time 0.
    p->rateOverTime = 0;
    p->bursts = {{0, 24}};
    p->coneAngle = 50;
    // In world space the pieces stay where they were thrown, even if the object that emitted them
    // moves on.
    p->simulationSpace = ParticleSimulationSpace::World;
    p->seed = 31;
    o->AddComponent<ParticleRenderer>()->fadeOutFraction = 0.4f;
    using namespace AudioSynth;
    // The static keeps the sound from being synthesized again if the lambda runs more than once.
    // It layers 0.45 seconds of noise over a square tone falling from 160 to 40 Hz.
    static const AudioClipRef crunch =
        Mix("CrashBurst",
            {WithEnvelope(*Noise("n", 0.45f, 0.5f, 17), {0.002f, 0.08f, 0.25f, 0.3f}),
             WithEnvelope(*Sweep("t", Waveform::Square, 160, 40, 0.35f, 0.25f), {0.002f, 0.1f, 0.4f, 0.2f})});
    auto* burst = o->AddComponent<DestroyParticle>();
    burst->sound = crunch;
    // Past the longest particle life.
    burst->timeMore = 0.8f;
    return o;
  });
  return prefab;
}

// Builds a group at body height, 1.1 above the runner's origin, with two stopped sprays as
// children. The PlayParticle component and its sound sit on the group, which is what the caller
// gets back.
GameObject& AddPowerEndEffect(GameObject& runner) {
  GameObject* group = GameObject::Create("EffectPowerEnd", &runner.transform);
  group->transform.SetLocalPosition({0, 1.1f, 0});
  // Sparkles rising around the body, then a ring of them falling away.
  struct Spray {
    const char* name;
    Vector3 euler;
    float speed, cone;
    Color color;
    int count;
  };
  // Turning by -90 about x points a cone up and by 90 down. The second cone is 85 wide, nearly
  // flat, which spreads its particles sideways into a ring.
  for (const Spray& s : {Spray{"Sparkles", {-90, 0, 0}, 3.5f, 35, Color::FromBytes(120, 230, 255), 18},
                         Spray{"Ring", {90, 0, 0}, 2.5f, 85, Color::FromBytes(255, 255, 255), 14}}) {
    GameObject* child = GameObject::Create(s.name, &group->transform);
    child->transform.SetLocalEulerAngles(s.euler);
    auto* p = child->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.4f;
    p->startLifetime = 0.6f;
    p->startSpeed = s.speed;
    p->startSize = 0.18f;
    p->startColor = s.color;
    p->rateOverTime = 0;
    // Each spray is one burst at time 0, as its rate is zero.
    p->bursts = {{0, s.count}};
    p->coneAngle = s.cone;
    p->seed = 41;
    child->AddComponent<ParticleRenderer>()->fadeOutFraction = 0.5f;
  }
  using namespace AudioSynth;
  // One clip for all runners: a triangle tone falling from 1320 to 440 Hz, a third of where it
  // starts.
  static const AudioClipRef chime = WithEnvelope(
      *Sweep("PowerEnd", Waveform::Triangle, 1320, 440, 0.35f, 0.3f), {0.005f, 0.1f, 0.5f, 0.2f});
  auto* play = group->AddComponent<PlayParticle>();
  play->audioPlay = chime;
  return *group;
}

// The controller with its two clips is built once and shared; each prop gets its own Animator and
// its own CallAniRandom, so props need not wiggle in step.
void AddIdleAnimation(GameObject& prop) {
  static const AnimatorControllerRef controller = [] {
    auto clip = std::make_shared<AnimationClip>("PropIdle", 0.7f);
    // A swing that dies down: 14 degrees one way, 12 back, 6, then upright. The last key matches
    // the rest pose, so returning to "Rest" shows no jump.
    clip->EulerKey("", 0, {0, 0, 0})
        .EulerKey("", 0.15f, {0, 0, 14})
        .EulerKey("", 0.35f, {0, 0, -12})
        .EulerKey("", 0.55f, {0, 0, 6})
        .EulerKey("", 0.7f, {0, 0, 0});
    // Swells to 1.2 in width and height at 0.2 seconds and is back to 1 at the clip's end, along
    // with the swing.
    clip->ScaleKey("", 0, {1, 1, 1}).ScaleKey("", 0.2f, {1.2f, 1.2f, 1}).ScaleKey("", 0.7f, {1, 1, 1});
    // The rest pose is held, not left as it is: a wiggle cut short by leaving the
    // main screen starts again upright.
    auto rest = std::make_shared<AnimationClip>("PropRest", 1);
    rest->EulerKey("", 0, {0, 0, 0}).ScaleKey("", 0, {1, 1, 1});
    auto c = std::make_shared<AnimatorController>("PropIdle");
    c->AddState("Rest", rest, true);
    c->AddState("Play", clip);
    // The trigger leads out of "Rest" only, and "Play" goes back by itself when its clip ends.
    c->AddTransition("Rest", "Play", "TriPlay");
    c->AddEndTransition("Play", "Rest");
    return c;
  }();
  auto* animator = prop.AddComponent<Animator>();
  animator->SetController(controller);
  auto* idle = prop.AddComponent<CallAniRandom>();
  idle->myAnimator = animator;
  idle->timeRandom = {3, 8};
}

void AddAvatarSlot(GameObject& panel, Vector2 offset, float size) {
  // Panel replaces a null picture with the rounded one, so the picture has to be cleared after
  // this call and not through its argument.
  Image& avatar = UiKit::Panel("Avatar", &panel.transform, UiKit::Anchor::Left, offset, {size, size},
                               Color::White(), nullptr);
  // No picture until the download brings one; the rounded panel is only the slot.
  avatar.SetPicture(nullptr);
  avatar.SetColor(Color(1, 1, 1, 0.25f));
  // Four dots on a square: a turning quad reads as the wait ring.
  RectTransform& ring = UiKit::Element("AvatarWait", &avatar.transform(), UiKit::Anchor::Center, {0, 0},
                                       {size * 0.6f, size * 0.6f});
  // The dots just fit the ring's square: their centres lie 0.22 of the size from the middle and
  // their half width is 0.08, together 0.30, which is half of the ring's 0.6. For a slot of 100
  // that means dots of 16 at a distance of 22.
  const float d = size * 0.16f, r = size * 0.22f;
  for (Vector2 at : {Vector2{0, r}, Vector2{r, 0}, Vector2{0, -r}, Vector2{-r, 0}})
    UiKit::Panel("Dot", &ring.transform(), UiKit::Anchor::Center, at, {d, d}, UiKit::Palette::kAccent)
        .raycastTarget = false;
  ring.gameObject().AddComponent<RotateQuads>()->speedRotate = -240;
  // Both components sit on the ring and not on the avatar, so the ring can turn or vanish without
  // touching the picture. The image to check is the avatar above it.
  ring.gameObject().AddComponent<AutoDisableMe>()->imageCheck = &avatar;
}

GameObject& BuildDebugOverlay() {
  GameObject& root = RectTransform::CreateElement("CanvasDebug", nullptr, {480, 800})->gameObject();
  Canvas* canvas = root.AddComponent<Canvas>();
  canvas->referenceResolution = {480, 800};
  canvas->matchWidthOrHeight = 0.5f;
  // High order, so the overlay draws over canvases with a lower one.
  canvas->sortingOrder = 100;
  // A dark pane keeps the lines readable over any scene; the label is its child.
  Image& pane = UiKit::Panel("TextDebug", &root.transform, UiKit::Anchor::TopLeft, {8, -90}, {280, 580},
                             Color(0, 0, 0, 0.55f));
  pane.raycastTarget = false;
  Text& label = UiKit::Label("Text", &pane.transform(), UiKit::Anchor::Stretch, {6, 4}, {}, "", 14,
                             Color::White(), true);
  label.raycastTarget = false;
  label.SetAlignment(TextAnchor::UpperLeft);
  // Only the pane starts hidden. The root stays active, which lets the controller on it run and
  // bring the pane back; a controller on the pane itself would be switched off with it.
  pane.gameObject().SetActive(false);
  // The controller gets the pane's object; the text is on the pane's child named "Text".
  root.AddComponent<DebugController>()->textDebug = &pane.gameObject();
  return root;
}

}  // namespace zk::WorldPresentation

/*
 * Builds the chasing figure and its car from simple shapes, with keyframe clips made in code
 * instead of loaded assets. Part makes the visible leaves and Joint the empty pivots between them;
 * the clips turn the pivots by name, so the names in BuildFigure and in the clip functions must
 * agree. ChaserTemplate joins the figure, six clips and an EnemyController into one prefab, and
 * ChaserCarTemplate does the same for a car with blinking lights. Prefabs, meshes and materials
 * are created on first use and then shared.
 */
#include "content/Chaser.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "runner/EnemyController.h"

namespace zk {

namespace {

enum class Shape { Box, Sphere, Capsule, Cylinder };

/// Unit shapes, scaled to each part's size.
MeshRef UnitMesh(Shape shape) {
  // The meshes are built on the first call and shared from then on. A radius of 0.5 makes the
  // round shapes one unit wide, so a part's size can serve directly as its scale.
  static const MeshRef box = Meshes::Box({1, 1, 1});
  static const MeshRef sphere = Meshes::Sphere(0.5f, 12, 8);
  static const MeshRef capsule = Meshes::Capsule(0.5f, 2.0f, 10, 5);
  static const MeshRef cylinder = Meshes::Cylinder(0.5f, 1.0f, 12);
  switch (shape) {
    case Shape::Box: return box;
    case Shape::Sphere: return sphere;
    case Shape::Capsule: return capsule;
    case Shape::Cylinder: return cylinder;
  }
  // Reached only by a value outside the enum; it gives every path a return value.
  return box;
}

/// One shared material per colour, so every copy of the figure draws in the same batches.
MaterialRef Paint(Color color, bool glow) {
  // Lit and glowing materials are kept apart, so one colour used both ways gets two materials.
  static std::vector<std::pair<Color, MaterialRef>> lit, unlit;
  auto& cache = glow ? unlit : lit;
  for (auto& [c, m] : cache)
    if (c == color) return m;
  MaterialRef m = MakeMaterial(glow ? "ChaserGlow" : "Chaser", color);
  m->unlit = glow;
  // The same material goes to every later part of this colour, so changing it afterwards would
  // recolour them all.
  cache.emplace_back(color, m);
  return m;
}

/// One visible part of a figure or prop: a shape of a size and colour at a local
/// position. Parts are leaves, so the size can be the part's own scale.
GameObject* Part(const std::string& name, GameObject* parent, Vector3 local, Shape shape, Vector3 size,
                 Color color, bool glow = false) {
  GameObject* o = GameObject::Create(name, parent ? &parent->transform : nullptr);
  // A capsule asked to be 0.44 tall gets a y scale of 0.22, which its two-unit mesh turns back
  // into 0.44.
  o->transform.SetLocalPosition(local);
  // The capsule's unit mesh is two units tall.
  o->transform.SetLocalScale(shape == Shape::Capsule ? Vector3{size.x, size.y * 0.5f, size.z} : size);
  o->AddComponent<MeshRenderer>(UnitMesh(shape), Paint(color, glow));
  return o;
}

/// A joint: an empty pivot that clips turn.
GameObject* Joint(const std::string& name, GameObject* parent, Vector3 local) {
  // The parent is required here, unlike in Part. The pivot keeps a scale of 1, so turning it
  // doesn't distort the parts below. Clips address it by its bare name, however deep it sits, so
  // joint names must be unique within a figure.
  GameObject* o = GameObject::Create(name, &parent->transform);
  o->transform.SetLocalPosition(local);
  return o;
}

// A navy uniform, dark against the light ground, blue enough not to read as a shadow.
constexpr Color kUniform = Color(0.15f, 0.21f, 0.44f);
constexpr Color kUniformDark = Color(0.09f, 0.12f, 0.26f);
constexpr Color kSkin = Color(0.93f, 0.74f, 0.58f);
constexpr Color kBadge = Color(1.0f, 0.80f, 0.15f);
constexpr Color kBoots = Color(0.06f, 0.06f, 0.07f);

constexpr float kWorldScale = 1.6f;
// Joint rest heights (metres above the feet, before kWorldScale).
constexpr float kHips = 0.95f;

void BuildFigure(GameObject* root) {
  // The enlargement sits on this child, which leaves the root's own scale at 1. All sizes below
  // are in the unscaled measure: hips at 0.95 end up 1.52 units above the root.
  GameObject* figure = Joint("Figure", root, {0, 0, 0});
  // Built at a person's size; the runners of this world stand about three units tall.
  figure->transform.SetLocalScale({kWorldScale, kWorldScale, kWorldScale});
  GameObject* hips = Joint("Hips", figure, {0, kHips, 0});
  // Only the pelvis casts a blob shadow, giving one blob per figure instead of one per part.
  Part("Pelvis", hips, {0, -0.04f, 0}, Shape::Box, {0.42f, 0.2f, 0.26f}, kUniformDark)
      ->GetComponent<MeshRenderer>()
      ->castBlobShadow = true;
  GameObject* torso = Joint("Torso", hips, {0, 0.06f, 0});
  Part("Chest", torso, {0, 0.3f, 0}, Shape::Box, {0.48f, 0.56f, 0.28f}, kUniform);
  // The chest's front face lies at z = 0.14 and the badge spans 0.14 to 0.16, so it rests on the
  // surface. Forward is therefore +z.
  Part("Badge", torso, {0.12f, 0.42f, 0.15f}, Shape::Box, {0.08f, 0.1f, 0.02f}, kBadge);
  GameObject* head = Joint("Head", torso, {0, 0.62f, 0});
  Part("Face", head, {0, 0.14f, 0}, Shape::Sphere, {0.3f, 0.32f, 0.3f}, kSkin);
  // The cap's top is at 0.95 + 0.06 + 0.62 + 0.3 + 0.05 = 1.98, or about 3.17 units after scaling.
  Part("Cap", head, {0, 0.3f, 0.02f}, Shape::Cylinder, {0.32f, 0.1f, 0.32f}, kUniformDark);
  Part("Visor", head, {0, 0.26f, 0.17f}, Shape::Box, {0.26f, 0.03f, 0.12f}, kUniformDark);
  // Runs twice, with side = -1 for the left at negative x and +1 for the right.
  for (int side = -1; side <= 1; side += 2) {
    const std::string s = side < 0 ? "Left" : "Right";
    const float x = 0.31f * static_cast<float>(side);
    // The pivot is the shoulder and the arm hangs below it. Arms belong to the torso and lean with
    // it, while legs hang from the hips and don't.
    GameObject* arm = Joint("Arm" + s, torso, {x, 0.52f, 0});
    Part("UpperArm" + s, arm, {0, -0.17f, 0}, Shape::Capsule, {0.13f, 0.36f, 0.13f}, kUniform);
    GameObject* fore = Joint("ForeArm" + s, arm, {0, -0.34f, 0});
    Part("LowerArm" + s, fore, {0, -0.15f, 0}, Shape::Capsule, {0.11f, 0.3f, 0.11f}, kUniform);
    Part("Hand" + s, fore, {0, -0.32f, 0}, Shape::Sphere, {0.1f, 0.1f, 0.1f}, kSkin);
    GameObject* leg = Joint("Leg" + s, hips, {0.12f * static_cast<float>(side), -0.1f, 0});
    Part("Thigh" + s, leg, {0, -0.21f, 0}, Shape::Capsule, {0.16f, 0.44f, 0.16f}, kUniformDark);
    GameObject* shin = Joint("Shin" + s, leg, {0, -0.42f, 0});
    Part("Calf" + s, shin, {0, -0.18f, 0}, Shape::Capsule, {0.14f, 0.38f, 0.14f}, kUniformDark);
    // The sole touches the ground: 0.95 - 0.1 - 0.42 - 0.38 puts the boot's centre at 0.05, which
    // is half its height. Changing a leg length means adjusting kHips as well.
    Part("Boot" + s, shin, {0, -0.38f, 0.05f}, Shape::Box, {0.14f, 0.1f, 0.26f}, kBoots);
  }
}

// ---- clips: Euler keys on the joints ("Hips", "Torso", "Head", "ArmLeft", ...) ----

AnimationClipRef RunClip() {
  auto c = std::make_shared<AnimationClip>("Run", 0.6f);
  c->wrapMode = WrapMode::Loop;
  for (float t : {0.f, 0.3f, 0.6f}) {
    // The exact comparison works because t is a copy of the same literal. The middle key mirrors
    // the outer two, which are equal so that the loop closes.
    const float s = t == 0.3f ? -1.f : 1.f;
    c->EulerKey("LegLeft", t, {40 * s, 0, 0}).EulerKey("LegRight", t, {-40 * s, 0, 0});
    // Negative x angles swing a limb forward. The leg at -40 bends its knee by 60 and the one at
    // +40 by only 10.
    c->EulerKey("ShinLeft", t, {s > 0 ? 10.f : 60.f, 0, 0})
        .EulerKey("ShinRight", t, {s > 0 ? 60.f : 10.f, 0, 0});
    // Each arm swings against the leg on its own side: left leg at 40, left arm at -35.
    c->EulerKey("ArmLeft", t, {-35 * s, 0, 0}).EulerKey("ArmRight", t, {35 * s, 0, 0});
    c->EulerKey("ForeArmLeft", t, {-50, 0, 0}).EulerKey("ForeArmRight", t, {-50, 0, 0});
    c->EulerKey("Torso", t, {12, 0, 0});
  }
  // The body rises twice per cycle, midway between the strides. Position keys replace the joint's
  // position rather than add to it, so each must include kHips or the figure would sink into the
  // ground.
  for (float t : {0.f, 0.15f, 0.3f, 0.45f, 0.6f})
    c->PositionKey("Hips", t, {0, kHips + ((t == 0.15f || t == 0.45f) ? 0.06f : 0.f), 0});
  return c;
}

AnimationClipRef JumpClip() {
  auto c = std::make_shared<AnimationClip>("Jump", 0.8f);
  // The peak of 0.7 becomes 1.12 world units after the figure's scaling. This lift comes on top of
  // any movement of the root.
  c->PositionKey("Hips", 0, {0, kHips, 0})
      .PositionKey("Hips", 0.35f, {0, kHips + 0.7f, 0})
      .PositionKey("Hips", 0.8f, {0, kHips, 0});
  c->EulerKey("LegLeft", 0, {-20, 0, 0})
      .EulerKey("LegLeft", 0.35f, {-70, 0, 0})
      .EulerKey("LegLeft", 0.8f, {0, 0, 0});
  c->EulerKey("LegRight", 0, {10, 0, 0})
      .EulerKey("LegRight", 0.35f, {-40, 0, 0})
      .EulerKey("LegRight", 0.8f, {0, 0, 0});
  c->EulerKey("ShinLeft", 0.35f, {90, 0, 0}).EulerKey("ShinRight", 0.35f, {70, 0, 0});
  c->EulerKey("ArmLeft", 0.35f, {-150, 0, 0}).EulerKey("ArmRight", 0.35f, {-150, 0, 0});
  c->EulerKey("ArmLeft", 0.8f, {0, 0, 0}).EulerKey("ArmRight", 0.8f, {0, 0, 0});
  return c;
}

AnimationClipRef FallClip() {
  auto c = std::make_shared<AnimationClip>("Fall", 0.6f);
  // The lean deepens from 10 to 35 degrees while the arms spread, with mirrored z angles for left
  // and right.
  c->EulerKey("Torso", 0, {10, 0, 0}).EulerKey("Torso", 0.6f, {35, 0, 0});
  c->EulerKey("ArmLeft", 0.6f, {-100, 0, -30}).EulerKey("ArmRight", 0.6f, {-100, 0, 30});
  c->EulerKey("LegLeft", 0.6f, {-30, 0, 0}).EulerKey("LegRight", 0.6f, {20, 0, 0});
  return c;
}

/// Stunned: staggers back, the head swaying.
AnimationClipRef StanClip() {
  auto c = std::make_shared<AnimationClip>("Stan", 1.4f);
  // A negative x angle tips the torso backwards, the opposite of the forward lean in the run.
  c->EulerKey("Torso", 0, {0, 0, 0})
      .EulerKey("Torso", 0.3f, {-25, 0, 0})
      .EulerKey("Torso", 1.4f, {-10, 0, 8});
  // Seven keys 0.2 s apart alternate between -18 and 18 degrees. The last falls at 1.2 s, so the
  // sway ends shortly before the clip does.
  for (int i = 0; i <= 6; ++i) {
    const float t = 0.2f * static_cast<float>(i);
    c->EulerKey("Head", t, {0, 0, (i % 2 ? 18.f : -18.f)});
  }
  c->EulerKey("ArmLeft", 0.3f, {-40, 0, -60}).EulerKey("ArmRight", 0.3f, {-40, 0, 60});
  c->EulerKey("LegLeft", 0.3f, {-25, 0, 0}).EulerKey("LegRight", 0.3f, {10, 0, 0});
  return c;
}

/// The catch: a lunge with both arms forward.
AnimationClipRef AttackClip() {
  auto c = std::make_shared<AnimationClip>("Attack", 1.0f);
  // The hips drop by 0.15 and move 0.45 forward, 0.72 world units after scaling. No later key
  // brings them back, so the clip ends in the lunge.
  c->PositionKey("Hips", 0, {0, kHips, 0}).PositionKey("Hips", 0.35f, {0, kHips - 0.15f, 0.45f});
  c->EulerKey("Torso", 0, {10, 0, 0})
      .EulerKey("Torso", 0.35f, {40, 0, 0})
      .EulerKey("Torso", 1.0f, {25, 0, 0});
  c->EulerKey("ArmLeft", 0, {0, 0, 0}).EulerKey("ArmLeft", 0.35f, {-95, 0, 10});
  c->EulerKey("ArmRight", 0, {0, 0, 0}).EulerKey("ArmRight", 0.35f, {-95, 0, -10});
  c->EulerKey("LegLeft", 0.35f, {-45, 0, 0}).EulerKey("LegRight", 0.35f, {30, 0, 0});
  c->EulerKey("ShinLeft", 0.35f, {30, 0, 0});
  return c;
}

/// Waiting on the main screen: breathing and looking around.
AnimationClipRef IdleClip() {
  auto c = std::make_shared<AnimationClip>("IdleStart", 2.4f);
  c->wrapMode = WrapMode::Loop;
  c->PositionKey("Hips", 0, {0, kHips, 0})
      .PositionKey("Hips", 1.2f, {0, kHips - 0.02f, 0})
      .PositionKey("Hips", 2.4f, {0, kHips, 0});
  // The head turns to one side, then the other, and ends where it began, so the loop doesn't jump.
  c->EulerKey("Head", 0, {0, 0, 0})
      .EulerKey("Head", 0.8f, {0, 25, 0})
      .EulerKey("Head", 1.6f, {0, -25, 0})
      .EulerKey("Head", 2.4f, {0, 0, 0});
  c->EulerKey("ArmLeft", 0, {0, 0, -8}).EulerKey("ArmRight", 0, {0, 0, 8});
  c->EulerKey("ForeArmLeft", 0, {-80, 0, 0}).EulerKey("ForeArmRight", 0, {-80, 0, 0});
  return c;
}

}  // namespace

PrefabRef ChaserTemplate() {
  static PrefabRef prefab = MakePrefab("EnemyLeft", [] {
    GameObject* root = GameObject::Create("EnemyLeft");
    BuildFigure(root);
    auto* player = root->AddComponent<Animation>();
    // Clips are told apart by the names given in their functions, such as "Run" or "IdleStart", so
    // code that plays one must use exactly that name.
    for (const AnimationClipRef& clip :
         {RunClip(), JumpClip(), FallClip(), StanClip(), AttackClip(), IdleClip()})
      player->AddClip(clip);
    auto* chaser = root->AddComponent<EnemyController>();
    // The controller gets the player directly; both sit on the same root.
    chaser->aniEnemy = player;
    return root;
  });
  return prefab;
}

PrefabRef ChaserCarTemplate() {
  static PrefabRef prefab = MakePrefab("CarPolice", [] {
    GameObject* car = GameObject::Create("CarPolice");
    // Here the scale is on the root itself, so code that sets the scale of a placed car would undo
    // the enlargement. The body's length of 4.3 becomes 6.88 units.
    car->transform.SetLocalScale({kWorldScale, kWorldScale, kWorldScale});
    // Off-white: in full sun a white roof would clip to a flat white patch.
    constexpr Color kWhite(0.86f, 0.87f, 0.9f), kBlack(0.08f, 0.08f, 0.1f), kGlass(0.35f, 0.55f, 0.75f);
    Part("Body", car, {0, 0.55f, 0}, Shape::Box, {1.9f, 0.6f, 4.3f}, kWhite)
        ->GetComponent<MeshRenderer>()
        ->castBlobShadow = true;
    // At 1.92 the doors are slightly wider than the body's 1.9, so they stand out by 0.01 on each
    // side instead of flickering in the same plane.
    Part("Doors", car, {0, 0.55f, 0.1f}, Shape::Box, {1.92f, 0.3f, 1.9f}, kBlack);
    Part("Cabin", car, {0, 1.1f, -0.2f}, Shape::Box, {1.7f, 0.55f, 2.1f}, kGlass);
    Part("Roof", car, {0, 1.4f, -0.2f}, Shape::Box, {1.72f, 0.06f, 1.9f}, kWhite);
    GameObject* bar = Joint("LightBar", car, {0, 1.5f, -0.2f});
    // The last argument selects the unlit material, which keeps the lamps bright whatever the
    // lighting.
    Part("LightRed", bar, {-0.35f, 0, 0}, Shape::Box, {0.55f, 0.14f, 0.3f}, Color(1, 0.12f, 0.1f), true);
    Part("LightBlue", bar, {0.35f, 0, 0}, Shape::Box, {0.55f, 0.14f, 0.3f}, Color(0.15f, 0.35f, 1), true);
    for (int i = 0; i < 4; ++i) {
      // Odd numbers are on the right and the first two in front: wheel 0 is front left, wheel 3
      // rear right.
      const float x = i % 2 ? 0.88f : -0.88f, z = i < 2 ? 1.35f : -1.35f;
      GameObject* w = Part("Wheel" + std::to_string(i), car, {x, 0.36f, z}, Shape::Cylinder,
                           {0.72f, 0.28f, 0.72f}, kBlack);
      // The cylinder stands upright by default; a quarter turn about z lays its axis across the
      // car. Its 0.28 height then becomes the tyre's width, and the radius of 0.36 reaches exactly
      // down to the ground.
      w->transform.SetLocalEulerAngles({0, 0, 90});
    }
    // The two roof lights take turns.
    auto blink = std::make_shared<AnimationClip>("Lights", 0.5f);
    blink->wrapMode = WrapMode::Loop;
    // Red is on for the first quarter second and blue for the second. The last keys repeat the
    // first, so the loop runs on evenly.
    blink->ActiveKey("LightRed", 0, true)
        .ActiveKey("LightRed", 0.25f, false)
        .ActiveKey("LightRed", 0.5f, true);
    blink->ActiveKey("LightBlue", 0, false)
        .ActiveKey("LightBlue", 0.25f, true)
        .ActiveKey("LightBlue", 0.5f, false);
    auto* player = car->AddComponent<Animation>();
    player->AddClip(blink);
    // As the default clip with automatic play, the blinking starts without any controller on the
    // car.
    player->clip = blink;
    player->playAutomatically = true;
    return car;
  });
  return prefab;
}

}  // namespace zk

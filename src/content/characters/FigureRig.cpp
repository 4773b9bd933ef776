/*
 * Builds a character as a tree of empty bone objects with coloured primitives hung on them.
 * BuildFigure walks from the model down through hips, spine, chest and head, then does both arms
 * and legs, and passes the head to the hair and headwear builders and the right hand to the prop
 * builder. Positions are relative to the parent bone, so a parent must exist before its children
 * and turning a bone carries all below it. Parts are leaves: their scale is their size, while the
 * bones below Model are given no scale, so no part stretches another.
 */
#include "content/characters/FigureRig.h"

#include "content/characters/FigureLook.h"
#include "platform/GameObject.h"

namespace zk {

namespace {

using namespace FigureBones;

// Creates a joint at an offset from its parent. It sets no scale or rotation, so offsets further
// down stay in the same units as the parent's.
GameObject& Bone(const char* name, GameObject& parent, Vector3 at) {
  GameObject* b = GameObject::Create(name, &parent.transform);
  b->transform.SetLocalPosition(at);
  return *b;
}

// Multiplies the colour channels and leaves alpha alone, so a darker shade keeps its opacity.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Both offsets and sizes are multiplied by k, the head size, so hair keeps its fit on a skull
// scaled the same way about the head bone.
void BuildHair(GameObject& head, const FigureStyle& s, float k) {
  const Color h = s.hair;
  switch (s.hairKind) {
    case HairKind::shortCut:
      AddPart(head, "Hair", PartShape::sphere, {0, 0.31f * k, -0.03f * k}, Vector3{0.54f, 0.42f, 0.54f} * k,
              h);
      break;
    case HairKind::ponytail:
      AddPart(head, "Hair", PartShape::sphere, {0, 0.31f * k, -0.02f * k}, Vector3{0.54f, 0.44f, 0.54f} * k,
              h);
      AddPart(head, "Ponytail", PartShape::capsule, {0, 0.22f * k, -0.32f * k},
              Vector3{0.15f, 0.48f, 0.15f} * k, h, {28, 0, 0});
      break;
    case HairKind::braids:
      AddPart(head, "Hair", PartShape::sphere, {0, 0.3f * k, -0.02f * k}, Vector3{0.55f, 0.44f, 0.55f} * k,
              h);
      for (float side : {-1.f, 1.f})
        AddPart(head, side < 0 ? "BraidL" : "BraidR", PartShape::capsule,
                {side * 0.24f * k, -0.02f * k, 0.02f * k}, Vector3{0.11f, 0.62f, 0.11f} * k, h);
      break;
    case HairKind::bowl:
      AddPart(head, "Hair", PartShape::sphere, {0, 0.34f * k, -0.01f * k}, Vector3{0.57f, 0.38f, 0.57f} * k,
              h);
      break;
    case HairKind::jackal:
      // The jackal head replaces the face: a dark snout and two tall ears lined in gold.
      AddPart(head, "Snout", PartShape::roundedBox, {0, 0.2f * k, 0.25f * k}, Vector3{0.2f, 0.17f, 0.34f} * k,
              h);
      AddPart(head, "SnoutTip", PartShape::sphere, {0, 0.22f * k, 0.43f * k},
              Vector3{0.08f, 0.08f, 0.08f} * k, Shade(h, 0.5f));
      for (float side : {-1.f, 1.f}) {
        // The tilt changes sign with side, 8 degrees on the left and -8 on the right, so the ears
        // mirror each other.
        AddPart(head, side < 0 ? "EarL" : "EarR", PartShape::box, {side * 0.13f * k, 0.58f * k, -0.02f * k},
                Vector3{0.1f, 0.36f, 0.05f} * k, h, {0, 0, -side * 8.f});
        // The lining reaches slightly further forward than the ear, or the ear would hide it: at k
        // = 1 its front is at z = 0.005 + 0.005 = 0.01, the ear's at -0.02 + 0.025 = 0.005. Both
        // share one tilt to stay aligned.
        AddPart(head, side < 0 ? "EarInL" : "EarInR", PartShape::box,
                {side * 0.13f * k, 0.56f * k, 0.005f * k}, Vector3{0.05f, 0.26f, 0.01f} * k, s.accent,
                {0, 0, -side * 8.f});
      }
      break;
    case HairKind::mohawk:
      // The scalp is the hair colour at 45%, so the full-colour crest stands out: green 220
      // becomes 99.
      AddPart(head, "Hair", PartShape::sphere, {0, 0.29f * k, -0.03f * k}, Vector3{0.52f, 0.36f, 0.52f} * k,
              Shade(s.hair, 0.45f));
      AddPart(head, "Mohawk", PartShape::box, {0, 0.52f * k, -0.04f * k}, Vector3{0.09f, 0.26f, 0.46f} * k,
              h);
      break;
    case HairKind::buns:
      AddPart(head, "Hair", PartShape::sphere, {0, 0.31f * k, -0.02f * k}, Vector3{0.54f, 0.42f, 0.54f} * k,
              h);
      for (float side : {-1.f, 1.f})
        AddPart(head, side < 0 ? "BunL" : "BunR", PartShape::sphere,
                {side * 0.19f * k, 0.52f * k, -0.03f * k}, Vector3{0.21f, 0.21f, 0.21f} * k, h);
      break;
  }
}

void BuildHeadwear(GameObject& head, const FigureStyle& s, float k) {
  switch (s.headwear) {
    case Headwear::none: break;
    case Headwear::cap:
      AddPart(head, "Cap", PartShape::cylinder, {0, 0.44f * k, 0}, Vector3{0.53f, 0.14f, 0.53f} * k,
              s.accent);
      // The figure faces +z, so a negative z puts the visor at the back of the head.
      AddPart(head, "CapVisor", PartShape::box, {0, 0.4f * k, -0.3f * k}, Vector3{0.32f, 0.03f, 0.22f} * k,
              s.accent);
      break;
    case Headwear::headband:
      AddPart(head, "Headband", PartShape::cylinder, {0, 0.35f * k, 0}, Vector3{0.55f, 0.07f, 0.55f} * k,
              s.accent);
      AddPart(head, "HeadbandTail", PartShape::box, {0.05f * k, 0.3f * k, -0.3f * k},
              Vector3{0.05f, 0.22f, 0.03f} * k, s.accent, {20, 0, 10});
      break;
    case Headwear::feather:
      AddPart(head, "Headband", PartShape::cylinder, {0, 0.36f * k, 0}, Vector3{0.55f, 0.06f, 0.55f} * k,
              s.topAccent);
      AddPart(head, "Feather", PartShape::box, {0.06f * k, 0.62f * k, -0.24f * k},
              Vector3{0.07f, 0.36f, 0.02f} * k, s.accent, {-15, 0, -12});
      break;
    case Headwear::headphones:
      AddPart(head, "PhonesBand", PartShape::box, {0, 0.53f * k, 0}, Vector3{0.56f, 0.05f, 0.08f} * k,
              s.accent);
      // The cylinder's axis is y; a 90 degree roll lays it along x, so the 0.09 height becomes the
      // cup's sideways thickness.
      for (float side : {-1.f, 1.f})
        AddPart(head, side < 0 ? "EarCupL" : "EarCupR", PartShape::cylinder, {side * 0.27f * k, 0.27f * k, 0},
                Vector3{0.17f, 0.09f, 0.17f} * k, s.accent, {0, 0, 90});
      break;
    case Headwear::crown:
      AddPart(head, "Crown", PartShape::cylinder, {0, 0.5f * k, 0.02f * k}, Vector3{0.38f, 0.12f, 0.38f} * k,
              s.accent, {}, true);
      break;
    case Headwear::shades:
      // Centred at the eyes' height and deep enough to cover them: at k = 1 the eyes reach z =
      // 0.245 and the shades 0.265.
      AddPart(head, "Shades", PartShape::box, {0, 0.29f * k, 0.25f * k}, Vector3{0.4f, 0.09f, 0.03f} * k,
              Color(0.05f, 0.05f, 0.07f, 1));
      break;
  }
}

// Returns the prop's object so the caller can keep hold of it, or null for an empty hand. Sizes
// ignore build and head; only the model's height scales a prop.
GameObject* BuildProp(GameObject& hand, const FigureStyle& s) {
  switch (s.prop) {
    case HandProp::none: return nullptr;
    case HandProp::sprayCan:
      return &AddPart(hand, "PropSprayCan", PartShape::cylinder, {0, -0.12f, 0.05f}, {0.1f, 0.26f, 0.1f},
                      s.topAccent);
    case HandProp::phone:
      return &AddPart(hand, "PropPhone", PartShape::box, {0, -0.1f, 0.07f}, {0.16f, 0.28f, 0.03f}, s.accent,
                      {-20, 0, 0});
    case HandProp::ribbon:
      return &AddPart(hand, "PropRibbon", PartShape::box, {0, -0.3f, 0}, {0.04f, 0.5f, 0.12f}, s.accent);
    case HandProp::staff:
      return &AddPart(hand, "PropStaff", PartShape::cylinder, {0, -0.08f, 0.3f}, {0.07f, 1.6f, 0.07f},
                      s.accent, {80, 0, 0});
    case HandProp::guitarNeck:
      return &AddPart(hand, "PropGuitarNeck", PartShape::box, {0, -0.1f, 0.35f}, {0.1f, 0.06f, 0.9f},
                      s.topAccent);
    case HandProp::glowStick:
      return &AddPart(hand, "PropGlowStick", PartShape::cylinder, {0, -0.1f, 0.12f}, {0.05f, 0.34f, 0.05f},
                      s.accent, {70, 0, 0}, true);
  }
  return nullptr;
}

}  // namespace

// Adds a complete new hierarchy under root and returns the objects needed later. Nothing already
// under root is reused or removed, so a second call adds a second figure.
FigureParts BuildFigure(GameObject& root, const FigureStyle& s) {
  FigureParts f;
  const float b = s.build, k = s.head;
  const Color dark{0.07f, 0.07f, 0.09f, 1};
  // A jackal-headed figure has a dark head; the others have skin.
  const Color headColor = s.hairKind == HairKind::jackal ? s.hair : s.skin;
  // Jackets and gis have long sleeves; the others show the forearm.
  const bool longSleeves = s.look == "akio" || s.look == "rockstar";
  // Kilts and shorts show the calf.
  const bool bareCalves = s.look == "runubis" || s.look == "tadita";

  GameObject& model = Bone(kModel, root, {0, 0, 0});
  // Height is applied once, here, so all offsets below are written for a figure of height 1 and
  // the root keeps its own scale.
  model.transform.SetLocalScale(Vector3::One() * s.height);
  f.model = &model;

  GameObject& hips = Bone(kHips, model, kHipsRest);
  f.hips = &hips;
  AddPart(hips, "Pelvis", PartShape::roundedBox, {0, -0.02f, 0}, {0.46f * b, 0.26f, 0.3f}, s.bottom);
  GameObject& spine = Bone(kSpine, hips, {0, 0.12f, 0});
  AddPart(spine, "Belly", PartShape::roundedBox, {0, 0.14f, 0}, {0.44f * b, 0.3f, 0.28f}, s.top);
  GameObject& chest = Bone(kChest, spine, {0, 0.36f, 0});
  AddPart(chest, "Torso", PartShape::roundedBox, {0, 0.16f, 0}, {0.6f * b, 0.42f, 0.34f}, s.top);
  // The stripe must stand proud of the torso to be seen: its front is at 0.172 + 0.006 = 0.178,
  // the torso's at 0.17.
  AddPart(chest, "Stripe", PartShape::box, {0, 0.1f, 0.172f}, {0.54f * b, 0.08f, 0.012f}, s.topAccent);
  if (s.hairKind == HairKind::jackal)
    AddPart(chest, "Collar", PartShape::cylinder, {0, 0.36f, 0}, {0.5f * b, 0.08f, 0.36f}, s.accent);
  if (s.backpack)
    AddPart(chest, "Backpack", PartShape::roundedBox, {0, 0.12f, -0.26f}, {0.42f * b, 0.46f, 0.18f},
            s.accent);

  GameObject& head = Bone(kHead, chest, {0, 0.42f, 0});
  f.head = &head;
  AddPart(head, "Neck", PartShape::capsule, {0, 0.04f, 0}, {0.14f, 0.18f, 0.14f}, s.skin);
  // The skull grows upwards from the neck: its underside is at 0.26k - 0.25k = 0.01k, so a larger
  // head stays seated on the unscaled neck.
  AddPart(head, "Skull", PartShape::sphere, {0, 0.26f * k, 0}, Vector3{0.5f, 0.5f, 0.5f} * k, headColor);
  for (float side : {-1.f, 1.f})
    AddPart(head, side < 0 ? "EyeL" : "EyeR", PartShape::sphere, {side * 0.09f * k, 0.29f * k, 0.22f * k},
            Vector3{0.07f, 0.08f, 0.05f} * k, s.hairKind == HairKind::jackal ? s.accent : dark, {},
            s.hairKind == HairKind::jackal);
  BuildHair(head, s, k);
  BuildHeadwear(head, s, k);

  // Part names such as UpperArm and Shoe repeat on both sides; only the bone names tell left from
  // right.
  for (int side : {-1, 1}) {
    const bool left = side < 0;
    // Arms hang from the chest and legs from the hips, so bending the spine moves the arms but not
    // the legs. The shoulder offset follows build along with the torso width; limb thickness does
    // not.
    GameObject& arm = Bone(left ? kArmL : kArmR, chest, {side * 0.34f * b, 0.3f, 0});
    AddPart(arm, "UpperArm", PartShape::capsule, {0, -0.22f, 0}, {0.16f, 0.48f, 0.16f}, s.top);
    GameObject& fore = Bone(left ? kForearmL : kForearmR, arm, {0, -0.46f, 0});
    AddPart(fore, "LowerArm", PartShape::capsule, {0, -0.2f, 0}, {0.13f, 0.42f, 0.13f},
            longSleeves ? s.top : s.skin);
    GameObject& hand = Bone(left ? kHandL : kHandR, fore, {0, -0.4f, 0});
    AddPart(hand, "Fist", PartShape::sphere, {0, -0.06f, 0}, {0.15f, 0.16f, 0.15f}, s.skin);
    if (!left) {
      f.handR = &hand;
      f.prop = BuildProp(hand, s);
    }

    GameObject& leg = Bone(left ? kLegL : kLegR, hips, {side * 0.15f * b, -0.08f, 0});
    // Limb capsules run slightly past their joints so that no gap opens: the thigh ends at -0.33 -
    // 0.35 = -0.68, just beyond the knee at -0.66.
    AddPart(leg, "Thigh", PartShape::capsule, {0, -0.33f, 0}, {0.2f, 0.7f, 0.2f}, s.bottom);
    GameObject& shin = Bone(left ? kShinL : kShinR, leg, {0, -0.66f, 0});
    AddPart(shin, "Calf", PartShape::capsule, {0, -0.32f, 0}, {0.17f, 0.66f, 0.17f},
            bareCalves ? s.skin : s.bottom);
    // The leg offsets must add up to the hip height: 1.45 - 0.08 - 0.66 - 0.64 puts the ankle at
    // 0.07, and the shoe's underside 0.08 lower, at about ground level. Changing one length means
    // adjusting the others or the hips' rest position.
    GameObject& foot = Bone(left ? kFootL : kFootR, shin, {0, -0.64f, 0});
    AddPart(foot, "Shoe", PartShape::roundedBox, {0, -0.01f, 0.07f}, {0.19f, 0.14f, 0.35f}, s.shoes);
  }

  // A child of the model, not of the hips, so hip bounce and rolls leave the board where it is,
  // while the figure's height still scales it.
  f.board = &Bone(kBoard, model, kBoardRest);
  return f;
}

}  // namespace zk

/*
 * Builds the worn models as prefabs, each put together from simple parts around its own origin.
 * FitOf holds the placing of each kind on the figure, and Prefab repeats it for every distinct
 * body code found in the roster. The list is worked out once, when the prefab is made; the factory
 * given to MakePrefab only copies it into the new object, then adds the parts and, for some kinds,
 * a coin puller.
 */
#include "content/characters/ItemModels.h"

#include <string>
#include <vector>

#include "content/characters/FigureLook.h"
#include "content/characters/FigureRig.h"
#include "content/characters/RosterData.h"
#include "platform/GameObject.h"
#include "store/ItemAddHero.h"
#include "track/MagnetController.h"

namespace zk::ItemModels {

namespace {

const Color kShoe = Color::FromBytes(250, 200, 40), kSole = Color::FromBytes(40, 40, 48),
            kGlow = Color::FromBytes(120, 230, 255), kRed = Color::FromBytes(220, 40, 50),
            kSteel = Color::FromBytes(180, 186, 196), kBike = Color::FromBytes(40, 120, 220);

// Placing of a model relative to a bone. The scale defaults to 1, so a fit that leaves it out
// keeps the size the model was built with instead of collapsing to zero.
struct Fit {
  const char* bone;
  Vector3 point, angle;
  Vector3 scale{1, 1, 1};
};

// The placing depends on the kind alone, so all bodies share it. The switch has no default case; a
// value outside the enum ends up on the hips.
Fit FitOf(Kind kind) {
  switch (kind) {
    case Kind::shoeLeft: return {FigureBones::kFootL, {0, -0.02f, 0.06f}, {}};
    case Kind::shoeRight: return {FigureBones::kFootR, {0, -0.02f, 0.06f}, {}};
    // Held out large enough to read at phone size from behind the runner.
    case Kind::magnet: return {FigureBones::kHandR, {0, -0.16f, 0.06f}, {0, 0, 180}, {1.7f, 1.7f, 1.7f}};
    case Kind::rocket: return {FigureBones::kChest, {0, 0.05f, -0.32f}, {}};
    case Kind::cable: return {FigureBones::kBoard, {0, 0.1f, 0.1f}, {}};
  }
  return {FigureBones::kHips, {}, {}};
}

// Serves both feet: the parts are symmetric across x, and only the bone from FitOf tells left from
// right.
void BuildShoe(GameObject& root) {
  AddPart(root, "Upper", PartShape::roundedBox, {0, 0.06f, 0.02f}, {0.26f, 0.16f, 0.42f}, kShoe);
  AddPart(root, "Sole", PartShape::box, {0, -0.03f, 0.02f}, {0.28f, 0.05f, 0.46f}, kSole);
  // Springs under the heel: the higher jumps.
  AddPart(root, "Spring", PartShape::cylinder, {0, -0.1f, -0.1f}, {0.12f, 0.1f, 0.12f}, kGlow, {}, true);
}

// A horseshoe with its opening towards -y. The fit turns it 180 degrees about z, so in the space
// of the hand bone the tips point to +y.
void BuildMagnet(GameObject& root) {
  for (float side : {-1.f, 1.f}) {
    AddPart(root, side < 0 ? "ArmL" : "ArmR", PartShape::box, {side * 0.12f, 0, 0}, {0.1f, 0.34f, 0.12f},
            kRed);
    // The arm is 0.34 tall around 0 and ends at -0.17; the tip is 0.08 tall around -0.2 and starts
    // at -0.16. The overlap of 0.01 keeps a gap from showing.
    AddPart(root, side < 0 ? "TipL" : "TipR", PartShape::box, {side * 0.12f, -0.2f, 0}, {0.1f, 0.08f, 0.12f},
            kSteel);
  }
  AddPart(root, "Bow", PartShape::cylinder, {0, 0.17f, 0}, {0.34f, 0.12f, 0.1f}, kRed, {90, 0, 0});
}

void BuildRocket(GameObject& root) {
  AddPart(root, "Pack", PartShape::roundedBox, {0, 0, 0}, {0.44f, 0.5f, 0.18f}, kSteel);
  for (float side : {-1.f, 1.f}) {
    AddPart(root, side < 0 ? "TankL" : "TankR", PartShape::capsule, {side * 0.17f, 0, -0.08f},
            {0.18f, 0.62f, 0.18f}, kRed);
    // Each flame repeats the x and z of its tank, so a tank that is moved needs its flame moved
    // with it.
    AddPart(root, side < 0 ? "FlameL" : "FlameR", PartShape::sphere, {side * 0.17f, -0.42f, -0.08f},
            {0.14f, 0.24f, 0.14f}, Color::FromBytes(255, 160, 40), {}, true);
  }
}

void BuildCable(GameObject& root) {
  AddPart(root, "Body", PartShape::roundedBox, {0, 0.1f, 0}, {0.5f, 0.3f, 1.5f}, kBike);
  AddPart(root, "Seat", PartShape::roundedBox, {0, 0.3f, -0.25f}, {0.36f, 0.1f, 0.6f}, kSole);
  AddPart(root, "Stem", PartShape::cylinder, {0, 0.5f, 0.55f}, {0.08f, 0.7f, 0.08f}, kSteel, {-20, 0, 0});
  AddPart(root, "Bars", PartShape::cylinder, {0, 0.84f, 0.66f}, {0.07f, 0.8f, 0.07f}, kSole, {0, 0, 90});
  // Front is +z, as the names of the pads show; the seat lies behind the middle and the bars ahead
  // of it.
  for (float z : {-0.6f, 0.6f})
    AddPart(root, z < 0 ? "PadRear" : "PadFront", PartShape::cylinder, {0, -0.08f, z}, {0.56f, 0.08f, 0.56f},
            kGlow, {}, true);
}

}  // namespace

// Hoverboards use this too, and like every kind but the magnet they get the short reach of 5. A
// component is added on each call, so call it once per model.
void AddCoinPuller(GameObject& model, TypeMagnet kind) {
  auto* magnet = model.AddComponent<MagnetController>();
  magnet->typeMagnet = kind;
  // The coin magnet reaches the coins of both other lanes (10 apart at most); the
  // sweepers only what lies just under and behind the runner. Pulled coins fly
  // faster than the track runs, so they visibly catch up with the runner.
  magnet->radiusMagnet = kind == TypeMagnet::magnet ? 14.f : 5.f;
  magnet->speedMove = 0.7f;
  magnet->radiusEnd = 0.6f;
}

const char* TemplateName(Kind kind) {
  switch (kind) {
    case Kind::shoeLeft: return "ItemShoeLeft";
    case Kind::shoeRight: return "ItemShoeRight";
    case Kind::magnet: return "ItemMagnet";
    case Kind::rocket: return "ItemRocket";
    case Kind::cable: return "ItemCable";
  }
  return "Item";
}

PrefabRef Prefab(Kind kind, const RosterContent& roster) {
  const Fit fit = FitOf(kind);
  std::vector<SetupItemBody> fits;
  // Characters may share a body, and each code gets one entry: bodies N01, N01, N02 give two fits,
  // in the order they first appear.
  for (const CharacterDef& c : roster.characters) {
    bool seen = false;
    for (const SetupItemBody& f : fits) seen |= f.codeBody == c.body;
    if (!seen) fits.push_back({c.body, fit.bone, fit.point, fit.angle, fit.scale});
  }
  // Kind and fits are captured by value, so the factory does not depend on the roster reference
  // once this function has returned.
  return MakePrefab(TemplateName(kind), [kind, fits]() -> GameObject* {
    GameObject* root = GameObject::Create(TemplateName(kind));
    root->AddComponent<ItemAddHero>()->setupItem = fits;
    switch (kind) {
      case Kind::shoeLeft:
      case Kind::shoeRight: BuildShoe(*root); break;
      case Kind::magnet: BuildMagnet(*root); break;
      case Kind::rocket: BuildRocket(*root); break;
      case Kind::cable: BuildCable(*root); break;
    }
    // The rocket and the cable leave here without a puller.
    if (kind == Kind::magnet) AddCoinPuller(*root, TypeMagnet::magnet);
    // One sweeper for the pair of shoes.
    if (kind == Kind::shoeLeft) AddCoinPuller(*root, TypeMagnet::sneaker);
    return root;
  });
}

}  // namespace zk::ItemModels

/*
 * Building runs in two stages. MakeParts works once per segment kind: it generates the shapes,
 * checks them for holes in the ground and turns them into visuals kept in a SegmentParts. Build
 * then makes an object tree from those parts each time the template's factory runs, sharing the
 * visuals and adding the components. The factory holds the parts by shared pointer, so they live
 * as long as it does. Links between an object and its alternative are collected on the way and set
 * at the end, when the ids are known.
 */
#include "content/track/SegmentBuilder.h"

#include <map>
#include <memory>
#include <string>

#include "content/WorldPresentation.h"
#include "content/track/TrackColliders.h"
#include "content/track/TrackGeometry.h"
#include "content/track/TrackLook.h"
#include "content/track/TrackMeshes.h"
#include "content/track/TrackSounds.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/BonusRoadDown.h"
#include "track/ItemInformation.h"
#include "track/RotateQuads.h"
#include "track/TerrainInformation.h"
#include "track/TrackCheck.h"

namespace zk {

namespace {

/// Everything of a segment kind that does not change between copies, made once.
struct SegmentParts {
  // A copy, so that the factory can run after the caller's definition is gone.
  SegmentDef def;
  TrackVisual deck, surroundings, coin;
  std::vector<std::pair<Vector3, TrackVisual>> pieces;
  // Parallel to the definition's own lists: entry i belongs to obstacle, wall or pickup i, and
  // lamps follow the obstacles.
  std::vector<TrackVisual> obstacles, lamps, walls, pickups;
  std::vector<std::pair<TrackGeometry::Spinner, TrackVisual>> spinners;
};

// The switch has no default, which lets a compiler warn when a new kind lacks a name; the return
// after it covers a value outside the enum.
const char* ObstacleName(ObstacleKind kind) {
  switch (kind) {
    case ObstacleKind::low: return "BarrierLow";
    case ObstacleKind::high: return "BarrierHigh";
    case ObstacleKind::train: return "Train";
    case ObstacleKind::ramp: return "Ramp";
    case ObstacleKind::moving: return "TrainMoving";
    case ObstacleKind::block: return "Block";
    case ObstacleKind::slow: return "Soft";
  }
  return "Obstacle";
}

// The layer is set before any shapes are attached, since the child made for a sloped solid copies
// it at that moment.
GameObject* Group(const char* name, GameObject& parent, int layer = 0) {
  GameObject* g = GameObject::Create(name, &parent.transform);
  g->layer = layer;
  return g;
}

GameObject* WithShapes(GameObject* o, const TrackVisual& visual) {
  TrackMeshes::Attach(*o, visual);
  return o;
}
}  // namespace

PrefabRef SegmentBuilder::BalloonModel() {
  // The prefab is made on the first call and the visual on the first run of the factory; later
  // runs reuse its meshes.
  static PrefabRef prefab = MakePrefab("HotAirBalloon", [] {
    static const TrackVisual visual =
        TrackMeshes::Make(TrackGeometry::Pickup(TypeItems::balloon, LookByName("city")));
    GameObject* root = GameObject::Create("HotAirBalloon");
    WithShapes(Group("Mesh", *root), visual);
    return root;
  });
  return prefab;
}

namespace {

// Generates each shape list, keeps it as a visual and feeds the ones that may form ground to the
// hole check. Entries are added in the order of the definition, because Build looks them up by
// index.
std::shared_ptr<const SegmentParts> MakeParts(const SegmentDef& def) {
  auto parts = std::make_shared<SegmentParts>();
  parts->def = def;
  const TrackLook& look = LookByName(def.look);
  // The ground a runner sees must carry it: the content check's rule, on the shapes made here.
  std::vector<GroundBox> drawn, solid;
  const ShapeListRef deck = TrackGeometry::Deck(def, look);
  TrackGeometry::CollectGround(*deck, {}, def.length, drawn, solid);
  parts->deck = TrackMeshes::Make(deck);
  if (def.ground == GroundKind::sky)
    for (const auto& [at, piece] : TrackGeometry::RoadPieces(def, look)) {
      // RoadPieces hands out one shared shape list, so comparing pointers is enough to see that
      // the meshes exist already: twelve pieces still cost a single Make.
      TrackGeometry::CollectGround(*piece, at, def.length, drawn, solid);
      // Every piece of a kind looks the same: share the first one's meshes.
      if (parts->pieces.empty() || parts->pieces.front().second.shapes != piece)
        parts->pieces.push_back({at, TrackMeshes::Make(piece)});
      else
        parts->pieces.push_back({at, parts->pieces.front().second});
    }
  if (def.scenery) {
    const ShapeListRef sides = TrackGeometry::Surroundings(def, look);
    TrackGeometry::CollectGround(*sides, {}, def.length, drawn, solid);
    parts->surroundings = TrackMeshes::Make(sides);
    // Every spinner of a segment kind shares the first one's rotor meshes.
    for (const TrackGeometry::Spinner& sp : TrackGeometry::Spinners(def, look))
      parts->spinners.push_back(
          {sp, parts->spinners.empty() ? TrackMeshes::Make(sp.rotor) : parts->spinners.front().second});
  }
  // A hole is logged as an error and the build goes on, so the segment still gets its template.
  for (const std::string& hole : TrackCheck::GroundHoles(def, drawn, solid)) Log::Error(hole);
  parts->coin = TrackMeshes::Make(TrackGeometry::Coin(look));
  for (size_t i = 0; i < def.obstacles.size(); ++i) {
    const ObstacleDef& o = def.obstacles[i];
    // The seed is picked from the segment code and the obstacle's index; for colours it counts
    // only where the obstacle sets no variant.
    parts->obstacles.push_back(
        TrackMeshes::Make(TrackGeometry::Obstacle(o, look, VaryPick(def.code, static_cast<int>(i), 97))));
    // Obstacles that do not move get an empty visual, which keeps the indices in step.
    parts->lamps.push_back(o.kind == ObstacleKind::moving ? TrackMeshes::Make(TrackGeometry::Lamps(o, look))
                                                          : TrackVisual{});
  }
  for (const WallDef& w : def.walls) parts->walls.push_back(TrackMeshes::Make(TrackGeometry::Wall(w, look)));
  for (const PickupDef& p : def.pickups)
    parts->pickups.push_back(TrackMeshes::Make(TrackGeometry::Pickup(p.kind, look)));
  return parts;
}

GameObject* Build(const SegmentParts& parts) {
  const SegmentDef& def = parts.def;
  // Definitions measure z from the segment's start while the tree is centred on its root, so
  // positions taken from them lose half the length: in a segment of 60, an obstacle of length 12
  // at z 10 lands at 10 + 6 - 30 = -14.
  const float half = def.length * 0.5f;
  const int terrainLayer = LayerMask::NameToLayer("KVL-Terrain");
  const int barrierLayer = LayerMask::NameToLayer("KVL-Barrier");

  GameObject* root = GameObject::Create(def.code);
  auto* info = root->AddComponent<TerrainInformation>();
  info->codeTerrain = def.code;
  info->lengthTerrain = def.length;
  info->listTerrainRan = def.alternatives;
  info->percentRan = def.percentRan;
  info->supportMenu = def.supportMenu;

  GameObject* ground = WithShapes(Group("Ground", *root, terrainLayer), parts.deck);
  for (const auto& [at, piece] : parts.pieces) {
    GameObject* p = WithShapes(Group("Piece", *ground, terrainLayer), piece);
    p->transform.SetLocalPosition(at);
    // The bonus road's pieces give way under the runner.
    p->AddComponent<BonusRoadDown>()->parentTran = p;
  }
  if (!parts.surroundings.Empty())
    info->objectTwoSide = WithShapes(Group("TwoSide", *root), parts.surroundings);
  // With the scenery, so that the lowest effect level hides them too.
  if (GameObject* sides = info->objectTwoSide)
    for (const auto& [sp, visual] : parts.spinners) {
      // The holder takes the position and the tilt, so that the rotor under it starts unrotated.
      GameObject* holder = Group("Spinner", *sides);
      holder->transform.SetLocalPosition(sp.at);
      // A sign turns about the up axis: the holder lays the rotor's z axis upright.
      if (sp.upright) holder->transform.SetLocalEulerAngles({-90, 0, 0});
      GameObject* rotor = WithShapes(Group("Rotor", *holder), visual);
      rotor->AddComponent<RotateQuads>()->speedRotate = sp.speed;
    }

  GameObject* fixed = Group("Fixed", *root, barrierLayer);
  GameObject* walls = Group("Walls", *root, barrierLayer);
  GameObject* displays = Group("Displays", *root);
  GameObject* insteads = Group("Insteads", *root);
  GameObject* coinDisplays = Group("CoinDisplays", *root);
  GameObject* coinInsteads = Group("CoinInsteads", *root);
  GameObject* items = Group("Items", *root);
  info->containDisplays = displays;
  info->containInsteads = insteads;
  info->coinDisplays = coinDisplays;
  info->coinInsteads = coinInsteads;
  info->listObjectChilds = {items};

  std::map<std::string, GameObject*> byId;
  std::vector<std::pair<BarrierController*, std::string>> barrierOthers;
  std::vector<std::pair<ItemInformation*, std::string>> itemOthers;

  for (size_t i = 0; i < def.obstacles.size(); ++i) {
    const ObstacleDef& o = def.obstacles[i];
    // A fixed obstacle ignores instead. It also gets no BarrierController below, so its show
    // chance, speed, lamps and other= are not used.
    GameObject* parent = o.fixed ? fixed : (o.instead ? insteads : displays);
    GameObject* ob = WithShapes(Group(ObstacleName(o.kind), *parent, barrierLayer), parts.obstacles[i]);
    ob->transform.SetLocalPosition(
        {static_cast<float>(o.lane) * TrackGeometry::kLaneWidth, 0, o.z + 0.5f * o.length - half});
    if (o.kind == ObstacleKind::low) WorldPresentation::AddFenceLight(*ob);
    auto* data = ob->AddComponent<BarrierInformation>();
    data->typeBarrier = o.typeBarrier;
    data->typeFalling = o.typeFalling;
    data->supportSkis = o.supportSkis;
    data->neverDestroy = o.neverDestroy;
    data->parentBarrier = ob;
    // A ramp's sloped solid sits on a child; a hit on it is a hit on the ramp.
    if (Transform* slope = ob->transform.Find("Slope")) {
      auto* slopeData = slope->gameObject().AddComponent<BarrierInformation>();
      slopeData->typeBarrier = o.typeBarrier;
      slopeData->typeFalling = o.typeFalling;
      slopeData->neverDestroy = o.neverDestroy;
      slopeData->parentBarrier = ob;
    }
    if (!o.fixed) {
      auto* c = ob->AddComponent<BarrierController>();
      c->lengthBarrier = o.length;
      c->percentShow = o.percentShow;
      c->speedMove = o.speedMove;
      c->farMoreHide = o.farMoreHide;
      c->percentPlay = o.percentPlay;
      c->distancePlay = o.distancePlay;
      if (o.kind == ObstacleKind::moving) {
        c->audioHorn = TrackSounds::Horn(o.horn);
        if (!c->audioHorn)
          Log::Warn("segment ", def.code, " (", o.at.Where(), "): no horn named ", o.horn,
                    "; it stays silent");
      }
      if (!parts.lamps[i].Empty()) c->listLights = WithShapes(Group("Lamps", *ob), parts.lamps[i]);
      // Only noted here: the alternative may stand later in the list, or be a coin row or pickup
      // that does not exist yet.
      if (!o.other.empty()) barrierOthers.push_back({c, o.other});
    }
    if (!o.id.empty()) byId[o.id] = ob;
  }

  for (size_t i = 0; i < def.walls.size(); ++i) {
    const WallDef& w = def.walls[i];
    GameObject* wall =
        WithShapes(Group(w.side < 0 ? "WallLeft" : "WallRight", *walls, barrierLayer), parts.walls[i]);
    wall->transform.SetLocalPosition({static_cast<float>(w.side) * 8.2f, 0, w.z + 0.5f * w.length - half});
    auto* data = wall->AddComponent<BarrierInformation>();
    data->isWallLeft = w.side < 0;
    data->isWallRight = w.side > 0;
    data->supportSkis = w.supportSkis;
    data->neverDestroy = true;
    data->parentBarrier = wall;
  }

  int rowIndex = 0;
  for (const CoinRowDef& r : def.coins) {
    // The temporary string lives until the end of this statement, so its pointer stays valid
    // during the Group call.
    GameObject* row = Group(r.id.empty() ? ("Row" + std::to_string(rowIndex)).c_str() : r.id.c_str(),
                            r.instead ? *coinInsteads : *coinDisplays);
    // Counts named rows too, so an unnamed row's number is its place in the list: after one named
    // row, the next is Row1.
    ++rowIndex;
    // The row carries only the lane; height and z are set on each coin, so the height can change
    // along a row.
    row->transform.SetLocalPosition({static_cast<float>(r.lane) * TrackGeometry::kLaneWidth, 0, 0});
    for (int i = 0; i < r.count; ++i) {
      GameObject* coin = Group("Coin", *row);
      coin->transform.SetLocalPosition({0, r.CoinY(i), r.CoinZ(i) - half});
      auto* item = coin->AddComponent<ItemInformation>();
      item->typeItem = TypeItems::coin;
      item->percentShow = r.percentShow;
      item->heightItem = r.heightItem;
      item->speedRotate = 180.f;
      // The mesh sits on a child, while the trigger and the ItemInformation stay on the coin
      // itself.
      item->meshShow = WithShapes(Group("Mesh", *coin), parts.coin);
      TrackColliders::AddPickupTrigger(*coin, TypeItems::coin);
    }
    if (!r.id.empty()) byId[r.id] = row;
  }

  for (size_t i = 0; i < def.pickups.size(); ++i) {
    const PickupDef& p = def.pickups[i];
    GameObject* pick = Group(ToString(p.kind), p.instead ? *insteads : *items);
    pick->transform.SetLocalPosition(
        {static_cast<float>(p.lane) * TrackGeometry::kLaneWidth, p.y, p.z - half});
    auto* item = pick->AddComponent<ItemInformation>();
    item->typeItem = p.kind;
    item->percentShow = p.percentShow;
    item->heightItem = p.heightItem;
    // A kind without shapes, such as endTunner, keeps its trigger but gets no mesh object.
    if (!parts.pickups[i].Empty()) item->meshShow = WithShapes(Group("Mesh", *pick), parts.pickups[i]);
    TrackColliders::AddPickupTrigger(*pick, p.kind);
    if (p.kind == TypeItems::nextGate) {
      // A point 3 above the gate's origin and 12 further along the track.
      GameObject* follow = Group("PointFollow", *pick);
      follow->transform.SetLocalPosition({0, 3.f, 12.f});
      item->pointFllow = follow;
    }
    if (!p.other.empty()) itemOthers.push_back({item, p.other});
    if (!p.id.empty()) byId[p.id] = pick;
  }

  // The loader has checked that every other= names an instead of this segment.
  for (auto& [controller, id] : barrierOthers) controller->objectOther = byId[id];
  // The target can be an obstacle, a coin row or another pickup, since byId holds all three; where
  // an id is used twice, the last object made wins.
  for (auto& [item, id] : itemOthers) item->objectOther = byId[id];
  return root;
}

}  // namespace

PrefabRef SegmentBuilder::MakeTemplate(const SegmentDef& segment) {
  std::shared_ptr<const SegmentParts> parts = MakeParts(segment);
  return MakePrefab(segment.code, [parts] { return Build(*parts); });
}

}  // namespace zk

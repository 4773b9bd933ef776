/*
 * Turns the live scene into plain data: obstacles, gaps and valued pickups, with z measured from
 * the runner. LookAhead walks the track's shown segments, pairs each obstacle definition with its
 * scene object and keeps what overlaps the window from behind to ahead. The two functions after it
 * work on that result: one picks the obstacle nearest the runner in a lane, the other puts an
 * obstacle's source into words. An index from the first also fits the list of sources.
 */
#include "autopilot/AutopilotView.h"

#include <cmath>

#include "platform/GameObject.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace zk {

namespace {

// Lanes are 5 units apart with lane 0 at x = 0, so x = -5 gives -1 and 2.4 gives 0; lround sends
// halves away from zero, so 2.5 gives 1.
int LaneOf(float x) { return static_cast<int>(std::lround(x / 5.0f)); }

const GameObject* Child(const GameObject& root, const char* name) {
  const Transform* t = root.transform.Find(name);
  return t ? &t->gameObject() : nullptr;
}

std::vector<const GameObject*> Children(const GameObject* group) {
  std::vector<const GameObject*> out;
  if (group)
    for (const Transform* c : group->transform.Children()) out.push_back(&c->gameObject());
  return out;
}

float Worth(TypeItems kind) {
  switch (kind) {
    case TypeItems::coin: return 1;
    case TypeItems::nextGate:
    case TypeItems::startTunner:
    case TypeItems::endTunner: return 0;
    default: return 8;  // a power-up is worth a detour
  }
}

void AddItem(SeenTrack& seen, const GameObject& o, Vector3 runner, float behind, float ahead) {
  if (!o.ActiveInHierarchy()) return;
  const auto* item = o.GetComponent<ItemInformation>();
  if (!item) return;
  const float w = Worth(item->typeItem);
  if (w <= 0) return;
  const Vector3 p = o.transform.Position();
  const float z = p.z - runner.z;
  if (z < -behind || z > ahead) return;
  seen.values.push_back({LaneOf(p.x), z, p.y, w});
}

}  // namespace

SeenTrack LookAhead(const TerrainController& track, const TrackContent& content, Vector3 runner, float behind,
                    float ahead, float gameSpeed, float fixedStep) {
  SeenTrack seen;
  for (const Ref<TerrainInformation>& ref : track.listShowTerrain) {
    const TerrainInformation* info = ref.Get();
    if (!info || !info->gameObject().ActiveInHierarchy()) continue;
    const GameObject& root = info->gameObject();
    // The segment's origin lies at its middle: at z = 100 with a length of 60 it starts at 70 and
    // ends at 130.
    const float start = root.transform.Position().z - 0.5f * info->lengthTerrain;
    if (start - runner.z > ahead || start + info->lengthTerrain - runner.z < -behind) continue;
    const SegmentDef* def = content.Find(info->codeTerrain);
    if (!def) continue;
    // The builder adds the obstacles of each group in the order of the content, then the
    // replacement pickups: the n-th obstacle of a group is its n-th child.
    const std::vector<const GameObject*> fixed = Children(Child(root, "Fixed"));
    const std::vector<const GameObject*> displays = Children(Child(root, "Displays"));
    const std::vector<const GameObject*> insteads = Children(Child(root, "Insteads"));
    size_t nf = 0, nd = 0, ni = 0;
    for (const ObstacleDef& o : def->obstacles) {
      const std::vector<const GameObject*>& group = o.fixed ? fixed : (o.instead ? insteads : displays);
      size_t& index = o.fixed ? nf : (o.instead ? ni : nd);
      if (index >= group.size()) break;
      const GameObject* live = group[index++];
      // The index has already moved on, so a hidden obstacle still uses up its place and the later
      // ones keep their matching objects.
      if (!live->ActiveInHierarchy()) continue;
      const float centre = live->transform.Position().z - runner.z;
      const float nearZ = centre - 0.5f * o.length, farZ = centre + 0.5f * o.length;
      if (farZ < -behind || nearZ > ahead) continue;
      SeenObstacle s;
      s.kind = o.kind;
      s.lane = LaneOf(live->transform.Position().x);
      s.nearZ = nearZ;
      s.farZ = farZ;
      // speedMove counts per fixed step, so dividing by the step gives units per second, negative
      // because z shrinks: 0.1 at gameSpeed 1 and a step of 0.02 gives -5.
      if (o.kind == ObstacleKind::moving && fixedStep > 0) s.approach = -o.speedMove * gameSpeed / fixedStep;
      seen.obstacles.push_back(s);
      // Pushed together with the obstacle so that one index serves both lists. The pointer refers
      // into the content, which must outlive the result.
      seen.sources.push_back({info->codeTerrain, &o});
    }
    // ni now stands just past the obstacles of this group, so the remaining children are the
    // pickups.
    for (size_t i = ni; i < insteads.size(); ++i) AddItem(seen, *insteads[i], runner, behind, ahead);
    for (const GameObject* row : Children(Child(root, "CoinDisplays")))
      for (const GameObject* coin : Children(row)) AddItem(seen, *coin, runner, behind, ahead);
    for (const GameObject* row : Children(Child(root, "CoinInsteads")))
      for (const GameObject* coin : Children(row)) AddItem(seen, *coin, runner, behind, ahead);
    for (const GameObject* item : Children(Child(root, "Items"))) AddItem(seen, *item, runner, behind, ahead);
    for (const GapDef& g : def->gaps)
      for (int lane : g.lanes) {
        const float nearZ = start + g.z - runner.z, farZ = nearZ + g.length;
        if (farZ < -behind || nearZ > ahead) continue;
        seen.gaps.push_back({lane, nearZ, farZ});
      }
  }
  return seen;
}

// The distance is 0 while the obstacle's span covers the runner, else it runs to the nearer end: a
// span of -12 to -4 gives 4. The reach is inclusive, and on a tie the later obstacle wins.
int ObstacleAtRunner(const SeenTrack& seen, int lane, float reach) {
  int best = -1;
  float bestDistance = reach;
  for (size_t i = 0; i < seen.obstacles.size(); ++i) {
    const SeenObstacle& o = seen.obstacles[i];
    if (o.lane != lane) continue;
    const float d = o.nearZ > 0 ? o.nearZ : (o.farZ < 0 ? -o.farZ : 0.f);
    if (d <= bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

std::string DescribeObstacle(const ObstacleSource& source) {
  if (!source.def) return "";
  const ObstacleDef& o = *source.def;
  std::string text = std::string(ToString(o.kind));
  if (!o.id.empty()) text += " " + o.id;
  // Lane and z come from the definition, so a train that has moved is still reported at its
  // authored place.
  text += " lane " + std::to_string(o.lane) + " at z " + std::to_string(static_cast<int>(std::lround(o.z)));
  text += " (" + o.at.Where() + ")";
  return text;
}

}  // namespace zk

/*
 * Gives track content its names, lookups and coin arcs, and repairs loaded content. The lookups
 * are linear scans returning pointers into the content's own vectors, so a result dies when such a
 * vector grows or is replaced. Sanitize uses Find to drop unknown codes and NormalScenes to see
 * whether a usable scene is left, and otherwise swaps in Fallback.
 */
#include "track/TrackData.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace zk {

const char* ToString(ObstacleKind kind) {
  switch (kind) {
    case ObstacleKind::low: return "low";
    case ObstacleKind::high: return "high";
    case ObstacleKind::train: return "train";
    case ObstacleKind::ramp: return "ramp";
    case ObstacleKind::moving: return "moving";
    case ObstacleKind::block: return "block";
    case ObstacleKind::slow: return "slow";
  }
  return "unknown";
}

// The loader compares ground words in content files with these names, so renaming one changes what
// the files must say.
const char* ToString(GroundKind kind) {
  switch (kind) {
    case GroundKind::rails: return "rails";
    case GroundKind::street: return "street";
    case GroundKind::quay: return "quay";
    case GroundKind::sky: return "sky";
  }
  return "unknown";
}

// Half a sine wave over the row: the first and last coins stay at y. With y 1, arc 2 and count 5,
// coin 2 has t 0.5 and height 3. The early return also keeps count - 1 from being a zero divisor.
float CoinRowDef::CoinY(int i) const {
  if (arc == 0 || count < 2) return y;
  const float t = static_cast<float>(i) / static_cast<float>(count - 1);
  return y + arc * std::sin(Mathf::PI * t);
}

const ObstacleDef* SegmentDef::FindObstacle(const std::string& wanted) const {
  for (const ObstacleDef& o : obstacles)
    if (!o.id.empty() && o.id == wanted) return &o;
  return nullptr;
}

const SegmentDef* TrackContent::Find(const std::string& code) const {
  for (const SegmentDef& s : segments)
    if (s.code == code) return &s;
  return nullptr;
}

// A scene emptied by Sanitize keeps its place in the list, so indices hold, but is skipped here.
std::vector<int> TrackContent::NormalScenes() const {
  std::vector<int> out;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (!scenes[i].bonus && !scenes[i].codes.empty()) out.push_back(static_cast<int>(i));
  return out;
}

std::vector<int> TrackContent::BonusScenes() const {
  std::vector<int> out;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].bonus && !scenes[i].codes.empty()) out.push_back(static_cast<int>(i));
  return out;
}

// Unknown codes go first, so the length test counts only codes that remain.
void TrackContent::Sanitize(std::vector<std::string>& errors) {
  for (SceneDef& scene : scenes) {
    auto missing = [&](const std::string& code) {
      if (Find(code)) return false;
      errors.push_back(scene.at.Where() + ": scene " + scene.name + " lists code " + code +
                       " that no segment defines; dropped");
      return true;
    };
    scene.codes.erase(std::remove_if(scene.codes.begin(), scene.codes.end(), missing), scene.codes.end());
    // The chain holds this many segments at once; a shorter list would attach a shown one again.
    const size_t needed =
        static_cast<size_t>((scene.bonus ? settings.maxShowTerrainBack : settings.maxShowTerrainFront) + 2);
    if (!scene.codes.empty() && scene.codes.size() < needed) {
      errors.push_back(scene.at.Where() + ": scene " + scene.name + " has " +
                       std::to_string(scene.codes.size()) + " codes, fewer than the " +
                       std::to_string(needed) + " the chain needs; not used");
      scene.codes.clear();
    }
  }
  if (NormalScenes().empty()) {
    // The swap replaces settings and reach too, not just segments and scenes.
    errors.push_back("track: no usable normal scene; using the built-in plain track");
    *this = Fallback();
  }
}

// Eight copies of a code cover the 4 + 2 = 6 that the default settings ask for. Coin rows start at
// z 10, 25 and 40; the last coin lies at 40 + 5 * 2.5 = 52.5, inside the length of 60.
TrackContent TrackContent::Fallback() {
  TrackContent c;
  c.settings.numEditSpeed = 22;
  c.settings.stepSpeedMove = 0.012f;
  auto plain = [](std::string code, std::string look, GroundKind ground) {
    SegmentDef s;
    s.at = {"built-in", 0};
    s.code = std::move(code);
    s.look = std::move(look);
    s.length = 60;
    s.ground = ground;
    for (int lane = -1; lane <= 1; ++lane) {
      CoinRowDef row;
      row.at = s.at;
      row.lane = lane;
      row.z = 10.f + 15.f * static_cast<float>(lane + 1);
      row.count = 6;
      s.coins.push_back(row);
    }
    return s;
  };
  c.segments.push_back(plain("F01", "yard", GroundKind::rails));
  c.segments.push_back(plain("F02", "city", GroundKind::street));
  c.segments.push_back(plain("F03", "sky", GroundKind::sky));
  auto scene = [](std::string name, bool bonus, std::string look, std::string code) {
    SceneDef s;
    s.at = {"built-in", 0};
    s.name = std::move(name);
    s.bonus = bonus;
    s.look = std::move(look);
    s.codes.assign(8, code);
    return s;
  };
  c.scenes.push_back(scene("plainYard", false, "yard", "F01"));
  c.scenes.push_back(scene("plainCity", false, "city", "F02"));
  c.scenes.push_back(scene("plainSky", true, "sky", "F03"));
  return c;
}

}  // namespace zk

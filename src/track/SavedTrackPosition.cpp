/*
 * Tests whether a stored track position fits the scenes it is to be used with, and holds a freshly
 * loaded one until it is taken. MarkLoaded copies the five values from Modules, TakeLoaded hands
 * the copy out once if Modules still holds the same values, and Disagreement checks it against
 * TrackChains. Its checks go from plain ranges to the chain of codes, and their order matters:
 * later ones index with values that earlier ones have bounded.
 */
#include "track/SavedTrackPosition.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Modules.h"
#include "track/TrackData.h"

namespace zk {

namespace {

// The one waiting position, shared by MarkLoaded, TakeLoaded and Reset.
std::optional<SavedTrackPosition>& Loaded() {
  static std::optional<SavedTrackPosition> loaded;
  return loaded;
}

// Splits at every semicolon and keeps empty pieces: "A;B" gives A and B, while "A;" gives A and an
// empty piece.
std::vector<std::string> Pieces(const std::string& codes) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t cut = codes.find(';', from);
    out.push_back(codes.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
    if (cut == std::string::npos) return out;
    from = cut + 1;
  }
}

bool Allowed(const std::vector<std::string>& slot, const std::string& code) {
  return std::find(slot.begin(), slot.end(), code) != slot.end();
}

// The chain a reset shows from `first`: positions first, first + 1, ... wrapping at `loop`.
bool ChainMatches(const std::vector<std::vector<std::string>>& scene, int first, int loop,
                  const std::vector<std::string>& pieces) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Needs a loop above 0. With first 3, loop 5 and four pieces, the slots compared are 3, 4, 0
    // and 1.
    const size_t at = (static_cast<size_t>(first) + i) % static_cast<size_t>(loop);
    if (!Allowed(scene[at], pieces[i])) return false;
  }
  return true;
}

}  // namespace

TrackChains TrackChains::Of(const TrackContent& content) {
  TrackChains chains;
  for (const SceneDef& scene : content.scenes) {
    std::vector<std::vector<std::string>> slots;
    for (const std::string& code : scene.codes) {
      std::vector<std::string> slot;
      if (const SegmentDef* s = content.Find(code)) {
        slot.push_back(code);
        slot.insert(slot.end(), s->alternatives.begin(), s->alternatives.end());
      }
      // A code without a segment still adds an empty slot, which keeps slot numbers equal to
      // positions in the scene's code list.
      slots.push_back(std::move(slot));
    }
    chains.scenes.push_back(std::move(slots));
  }
  chains.normalScenes = content.NormalScenes();
  chains.chainLength = content.settings.maxShowTerrainFront;
  return chains;
}

SavedTrackPosition SavedTrackPosition::FromModules() {
  return {Modules::indexTypeTerrain, Modules::indexRunTerrain, Modules::pointRunTerrain,
          Modules::pointHeroTerrain, Modules::listCodeTerrain};
}

void SavedTrackPosition::ToModules() const {
  Modules::indexTypeTerrain = sceneIndex;
  Modules::indexRunTerrain = codeIndex;
  Modules::pointRunTerrain = z;
  Modules::pointHeroTerrain = ground;
  Modules::listCodeTerrain = codes;
}

std::string SavedTrackPosition::Disagreement(const TrackChains& chains) const {
  if (sceneIndex == 0 && codeIndex == 0 && z == 0 && codes.empty()) return "";
  if (!std::isfinite(z) || !std::isfinite(ground)) return "a position that is not a number";
  // The cast turns a negative index into a huge one, so it fails the size test even if
  // normalScenes should list it.
  if (std::find(chains.normalScenes.begin(), chains.normalScenes.end(), sceneIndex) ==
          chains.normalScenes.end() ||
      static_cast<size_t>(sceneIndex) >= chains.scenes.size())
    return "scene " + std::to_string(sceneIndex) + " is not a scene a run is saved in";
  const auto& scene = chains.scenes[static_cast<size_t>(sceneIndex)];
  const int size = static_cast<int>(scene.size());
  // This also turns away an empty scene, so the remainder in ChainMatches never divides by zero
  // below.
  if (codeIndex < 0 || codeIndex >= size)
    return "segment " + std::to_string(codeIndex) + " is outside the scene's " + std::to_string(size) +
           " segments";
  // The track saves a point inside the chain only together with the chain's codes; without
  // them it saves the start of a segment (z 0).
  if (codes.empty()) return z == 0 ? "" : "a point inside a chain without the chain's codes";
  const std::vector<std::string> pieces = Pieces(codes);
  for (const std::string& p : pieces) {
    // A code foreign to the whole scene gets its own message; known codes in the wrong order are
    // left to the chain test.
    bool known = false;
    for (const auto& slot : scene) known |= Allowed(slot, p);
    if (!known) return "code \"" + p + "\" is not one of the scene's segments";
  }
  // The chain runs on from the saved segment, round the scene's list, or round the
  // tutorial's loop for a position saved while the tutorial was played.
  if (ChainMatches(scene, codeIndex, size, pieces)) return "";
  // With a chain length of 4 in a scene of 10, a chain saved at index 3 may go on with 0, 1, 2 as
  // well as with 4, 5, 6.
  const int loop = std::min(chains.chainLength, size);
  if (loop > 0 && codeIndex < loop && ChainMatches(scene, codeIndex, loop, pieces)) return "";
  return "the codes \"" + codes + "\" are not the chain from segment " + std::to_string(codeIndex);
}

std::string SavedTrackPosition::Describe() const {
  char zText[32];
  std::snprintf(zText, sizeof zText, "%.3f", static_cast<double>(z));
  return "scene " + std::to_string(sceneIndex) + ", segment " + std::to_string(codeIndex) + ", z " + zText +
         ", codes \"" + codes + "\"";
}

void SavedTrackPosition::MarkLoaded() { Loaded() = FromModules(); }

std::optional<SavedTrackPosition> SavedTrackPosition::TakeLoaded() {
  std::optional<SavedTrackPosition> loaded;
  // The swap empties the store whatever the comparison below says, so a second call returns
  // nothing until MarkLoaded runs again.
  loaded.swap(Loaded());
  if (loaded && !(*loaded == FromModules())) loaded.reset();
  return loaded;
}

void SavedTrackPosition::Reset() { Loaded().reset(); }

}  // namespace zk

#pragma once
// A stand-alone track built from a small content text, with helpers to read the chain.

#include <string>
#include <vector>

#include "TrackFixture.h"
#include "platform/GameObject.h"
#include "support/StandaloneTrack.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackLoader.h"

namespace zk::test {

/// Plain segments of length 50 for each code; "!" after a code means menu no.
inline std::string Segments(const std::vector<std::string>& codes, const std::string& ground = "rails") {
  std::string out;
  for (std::string code : codes) {
    const bool noMenu = code.back() == '!';
    if (noMenu) code.pop_back();
    out += "segment " + code + "\n  length 50\n  ground " + ground + "\n" + (noMenu ? "  menu no\n" : "") +
           "end\n";
  }
  return out;
}

inline constexpr const char* kStreamTuning =
    "settings\n  numEditSpeed 20\n  timeChangeSpeed 3\n  stepSpeedMove 0.001\n  destanShowMore 15\n"
    "  maxShowTerrainFront 4\n  maxShowTerrainBack 4\nend\n";

class StreamFixture : public TrackFixture {
 protected:
  /// Builds the stand-alone track from content text (tuning prepended).
  void Build(const std::string& text) {
    std::vector<std::string> errors;
    content = TrackContent();
    ASSERT_TRUE(TrackLoader::ParseText(std::string(kStreamTuning) + text, "test.txt", content, errors))
        << (errors.empty() ? "" : errors[0]);
    stage = StandaloneTrack::Build(engine, content, 0.02f);
    ASSERT_TRUE(stage.builder->IsBuilt());
    track = stage.track;
  }

  /// Two normal scenes of six plain codes (A3 and B3 cannot stand under the main screen)
  /// and a bonus scene of seven.
  void BuildThreeScenes() {
    Build(Segments({"A1", "A2", "A3!", "A4", "A5", "A6", "B1", "B2", "B3!", "B4", "B5", "B6"}) +
          Segments({"S1", "S2", "S3", "S4", "S5", "S6", "S7"}, "sky") +
          "scene a normal\n  codes A1 A2 A3 A4 A5 A6\nend\n"
          "scene b normal\n  codes B1 B2 B3 B4 B5 B6\nend\n"
          "scene s bonus\n  codes S1 S2 S3 S4 S5 S6 S7\nend\n");
  }

  std::vector<std::string> Codes() const {
    std::vector<std::string> out;
    for (const Ref<TerrainInformation>& t : track->listShowTerrain) out.push_back(t->codeTerrain);
    return out;
  }
  std::vector<float> Zs() const {
    std::vector<float> out;
    for (const Ref<TerrainInformation>& t : track->listShowTerrain)
      out.push_back(t->transform().Position().z);
    return out;
  }
  /// Plays frames until the first shown segment changes; returns the code attached last.
  std::string NextAttached(int maxFrames = 2000) {
    TerrainInformation* first = track->listShowTerrain.front();
    for (int i = 0; i < maxFrames && track->listShowTerrain.front().Get() == first; ++i)
      engine.Step(1.f / 60.f);
    return track->listShowTerrain.back()->codeTerrain;
  }

  TrackContent content;
  StandaloneTrack stage;
  TerrainController* track = nullptr;
};

}  // namespace zk::test

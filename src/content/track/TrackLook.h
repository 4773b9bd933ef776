#pragma once
// The colours of each place the track runs through. Segment geometry takes
// every colour from its look, so a scene reads as one place.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace zk {

struct TrackLook {
  std::string name;
  // Sky and fog the world is seen in.
  Color skyTop, skyHorizon, fog, sun;
  float fogStart = 70, fogEnd = 130;
  /// Light from the whole sky on faces turned up; faces turned down get
  /// groundLight, the light the ground throws back, and faces between a blend
  /// of the two. A ground light darker and warmer than the sky's sets the sides
  /// of figures apart from the light ground they run on.
  Color ambient{0.6f, 0.62f, 0.7f, 1};
  Color groundLight{0.6f, 0.62f, 0.7f, 1};
  /// A gentle light on outlines, where surfaces turn edge-on to the view (not
  /// on the ground): the sky's colour at a small strength; black leaves it out.
  Color rim{0, 0, 0, 1};
  /// The sun's strength and where it stands: degrees above the horizon and
  /// turned about the vertical axis from straight ahead (+z, away from the
  /// runner's camera). A sun behind the camera lights the sides of figures and
  /// obstacles the player sees; a little off to one side it shades the faces of
  /// a box apart, so boxes read as solids.
  float sunIntensity = 0.7f;
  float sunElevation = 52, sunAzimuth = -28;
  // Lanes.
  Color ground, groundSide, sleeper, rail, laneMark, kerb;
  // Obstacles.
  std::vector<Color> trainBodies;
  Color trainRoof, trainWindow, trainTrim;
  Color barrierA, barrierB, gantry, sign, signMark;
  std::vector<Color> blocks;
  Color soft;
  Color wall, wallTop;
  // Surroundings.
  std::vector<Color> buildings;
  Color windowLit, windowDark, neonA, neonB, foliage, trunk, water, metal, accent;
  bool lampsLit = false;
};

/// The look of a name ("yard", "city", "harbour", "sky", "skydusk"); the yard for an unknown name.
const TrackLook& LookByName(std::string_view name);
/// Every look, in a fixed order.
const std::vector<TrackLook>& AllLooks();

/// A repeatable variation for content layout: the same key and index always give
/// the same value in [0, 1), so a segment kind looks the same on every pass.
float Vary(std::string_view key, int index);
/// A repeatable choice of one of count entries.
int VaryPick(std::string_view key, int index, int count);

}  // namespace zk

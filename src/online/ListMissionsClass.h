#pragma once
// What the scene gives for each mission item and each challenge letter.

#include <memory>
#include <string>

#include "platform/Picture.h"

namespace zk {

struct Prefab;

/// A mission item: its icon in the dialog and the run panel, and its model on the track.
struct ListMissionsClass {
  PictureRef icon;
  std::shared_ptr<const Prefab> model;
};

/// A challenge letter: the one-character text it stands for and its model on the track.
struct ListChallengeClass {
  std::string value;
  std::shared_ptr<const Prefab> model;
};

/// A reward as paid: its kind and the amount after the coin rounding.
struct MissionReward {
  int indexBonus = 0;
  int paid = 0;
};

}  // namespace zk

#pragma once
// The bone hierarchy shared by every character figure, and the builder that
// hangs a character's parts on it.
//
//   Model                 (the figure's scale; whole-body turns)
//     Hips                (pelvis; up-and-down and body rolls)
//       Spine / Chest / Head
//       Chest / ArmL / ForearmL / HandL   (and R)
//       LegL / ShinL / FootL              (and R)
//     BoneSkis            (under the feet; the hoverboard hangs here)
//
// The figure faces +z; +x is its right.

#include "platform/Math.h"

namespace zk {

class GameObject;
struct FigureStyle;

namespace FigureBones {
inline constexpr const char* kModel = "Model";
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kSpine = "Spine";
inline constexpr const char* kChest = "Chest";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kArmL = "ArmL";
inline constexpr const char* kArmR = "ArmR";
inline constexpr const char* kForearmL = "ForearmL";
inline constexpr const char* kForearmR = "ForearmR";
inline constexpr const char* kHandL = "HandL";
inline constexpr const char* kHandR = "HandR";
inline constexpr const char* kLegL = "LegL";
inline constexpr const char* kLegR = "LegR";
inline constexpr const char* kShinL = "ShinL";
inline constexpr const char* kShinR = "ShinR";
inline constexpr const char* kFootL = "FootL";
inline constexpr const char* kFootR = "FootR";
inline constexpr const char* kBoard = "BoneSkis";

/// Rest position of the hips inside Model (unscaled units).
inline constexpr Vector3 kHipsRest{0, 1.45f, 0};
/// Rest position of the board bone inside Model.
inline constexpr Vector3 kBoardRest{0, 0, 0};
/// Height of the figure from sole to crown at height 1.
inline constexpr float kFigureHeight = 2.9f;
}  // namespace FigureBones

/// What BuildFigure made: the bones clips and item models refer to.
struct FigureParts {
  GameObject* model = nullptr;
  GameObject* hips = nullptr;
  GameObject* head = nullptr;
  GameObject* handR = nullptr;
  GameObject* board = nullptr;
  /// The prop in the right hand (hidden when a run starts), or null.
  GameObject* prop = nullptr;
};

/// Builds the bones and the parts of a character under root.
FigureParts BuildFigure(GameObject& root, const FigureStyle& style);

}  // namespace zk

#pragma once
// How a character or a hoverboard looks: primitive parts hung on named bones,
// with their colours, and the proportions and motion temperament of each
// character. Looks are chosen by name from the roster file.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zk {

class GameObject;

enum class PartShape { box, roundedBox, sphere, capsule, cylinder };

/// What one part object shows: a primitive of the given size (capsule and cylinder:
/// x = diameter, y = height) and colour. Its renderer draws a shared unit mesh that
/// the object's scale stretches to the size.
class PartLook : public Component {
 public:
  const char* TypeName() const override { return "PartLook"; }
  PartShape shape = PartShape::box;
  Vector3 size{1, 1, 1};
  Color color = Color::White();
  /// Lit by nothing: glows in its own colour (visors, jets, neon stripes).
  bool glow = false;
};

/// Adds a part object named name under bone, centred at center with the given rotation.
GameObject& AddPart(GameObject& bone, const std::string& name, PartShape shape, Vector3 center, Vector3 size,
                    Color color, Vector3 euler = {}, bool glow = false);

enum class HairKind { shortCut, ponytail, braids, bowl, jackal, mohawk, buns };
enum class Headwear { none, cap, headband, feather, headphones, crown, shades };
enum class HandProp { none, sprayCan, phone, ribbon, staff, guitarNeck, glowStick };

/// Proportions, colours and temperament of one character.
struct FigureStyle {
  std::string look;
  /// Overall size (1 = about 2.9 units from sole to crown).
  float height = 1;
  /// Width of the torso and hips.
  float build = 1;
  /// Size of the head.
  float head = 1;
  Color skin, hair, top, topAccent, bottom, shoes, accent;
  HairKind hairKind = HairKind::shortCut;
  Headwear headwear = Headwear::none;
  HandProp prop = HandProp::none;
  bool backpack = false;
  /// Motion temperament: degrees of arm swing and of stride, forward lean, hip bounce.
  float armSwing = 45, stride = 42, lean = 12, bounce = 0.09f;
  /// Which menu idle and board pose the character shows (0 to 6).
  int flair = 0;
};

/// The character look of a name, or nullptr when there is none.
const FigureStyle* FindFigureStyle(const std::string& look);
/// Every character look name, in roster order of the built-in roster.
const std::vector<std::string>& FigureStyleNames();

/// Proportions and colours of one hoverboard.
struct BoardStyle {
  std::string look;
  float length = 1.6f, width = 0.5f, thickness = 0.1f;
  Color deck, stripe, under, glowColor;
  enum class Nose { round, pointed, split, wings, wide } nose = Nose::round;
  /// Number of jet nozzles at the tail (0 to 3).
  int jets = 1;
  bool fins = false;
};

/// The hoverboard look of a name, or nullptr when there is none.
const BoardStyle* FindBoardStyle(const std::string& look);
const std::vector<std::string>& BoardStyleNames();

}  // namespace zk

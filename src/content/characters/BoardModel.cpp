/*
 * Assembles a hoverboard from simple shapes hung under the given root, sized and coloured by a
 * BoardStyle. Deck, stripe, glow and keel come first, then one of the nose shapes, the jets and
 * the optional fins. Most positions derive from half the deck's length and its thickness, so the
 * parts move along when a style changes those.
 */
#include "content/characters/BoardModel.h"

#include "content/characters/FigureLook.h"
#include "platform/GameObject.h"

namespace zk {

void BuildBoard(GameObject& root, const BoardStyle& b) {
  using Nose = BoardStyle::Nose;
  const float half = b.length * 0.5f, t = b.thickness;
  AddPart(root, "Deck", PartShape::roundedBox, {0, 0, 0}, {b.width, t, b.length}, b.deck);
  // Half the stripe's 0.01 height is added to the deck's top, so the stripe rests on the surface
  // instead of sharing its plane.
  AddPart(root, "DeckStripe", PartShape::box, {0, t * 0.5f + 0.005f, 0},
          {b.width * 0.25f, 0.01f, b.length * 0.8f}, b.stripe);
  // The hover glow underneath.
  AddPart(root, "Underglow", PartShape::roundedBox, {0, -t * 0.5f - 0.02f, 0},
          {b.width * 0.7f, 0.03f, b.length * 0.7f}, b.glowColor, {}, true);
  AddPart(root, "Keel", PartShape::box, {0, -t * 0.5f - 0.05f, 0}, {b.width * 0.3f, 0.05f, b.length * 0.5f},
          b.under);
  switch (b.nose) {
    case Nose::round:
      AddPart(root, "Nose", PartShape::cylinder, {0, 0, half}, {b.width, t, b.width}, b.deck);
      break;
    case Nose::pointed:
      // Turned by 45 degrees, a square of 0.7 widths measures about 0.99 widths from corner to
      // corner, so the tip starts as wide as the deck.
      AddPart(root, "Nose", PartShape::box, {0, 0, half}, {b.width * 0.7f, t, b.width * 0.7f}, b.deck,
              {0, 45, 0});
      break;
    case Nose::split:
      for (float side : {-1.f, 1.f})
        AddPart(root, side < 0 ? "NoseL" : "NoseR", PartShape::roundedBox,
                {side * b.width * 0.25f, 0, half + 0.08f}, {b.width * 0.4f, t, 0.3f}, b.deck,
                {0, side * 12.f, 0});
      break;
    case Nose::wings:
      AddPart(root, "Nose", PartShape::cylinder, {0, 0, half}, {b.width, t, b.width}, b.deck);
      for (float side : {-1.f, 1.f})
        AddPart(root, side < 0 ? "WingL" : "WingR", PartShape::box,
                {side * (b.width * 0.5f + 0.22f), 0.04f, -0.1f}, {0.5f, 0.03f, 0.7f}, b.stripe,
                {0, side * 25.f, side * -10.f});
      break;
    case Nose::wide:
      AddPart(root, "Nose", PartShape::roundedBox, {0, 0.02f, half}, {b.width, t * 1.2f, 0.24f}, b.stripe,
              {-12, 0, 0});
      break;
  }
  // Jets at the tail, glowing.
  for (int i = 0; i < b.jets; ++i) {
    // Spreads the jets evenly over 0.6 of the width: three land at -0.3, 0 and 0.3 widths. A
    // single jet is centred, which also avoids dividing by zero.
    const float x =
        b.jets == 1 ? 0 : (static_cast<float>(i) / static_cast<float>(b.jets - 1) - 0.5f) * b.width * 0.6f;
    AddPart(root, "Jet" + std::to_string(i), PartShape::cylinder, {x, 0, -half - 0.06f},
            {0.12f, 0.14f, 0.12f}, b.under, {90, 0, 0});
    AddPart(root, "JetFlame" + std::to_string(i), PartShape::sphere, {x, 0, -half - 0.15f},
            {0.1f, 0.1f, 0.14f}, b.glowColor, {}, true);
  }
  if (b.fins)
    for (float side : {-1.f, 1.f})
      AddPart(root, side < 0 ? "FinL" : "FinR", PartShape::box,
              {side * b.width * 0.45f, t * 0.5f + 0.08f, -half + 0.2f}, {0.03f, 0.16f, 0.3f}, b.stripe);
}

}  // namespace zk

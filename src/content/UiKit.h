#pragma once
// Building blocks for the game's screens: panels, labels, buttons and dialogs
// laid out in the 480 x 800 reference space.

#include <string>

#include "platform/Math.h"
#include "platform/Picture.h"

namespace zk {

class Behaviour;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

namespace UiKit {

/// Anchor presets: where in the parent the element's reference point sits.
enum class Anchor { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Stretch };

/// The game's palette.
namespace Palette {
inline constexpr Color kPanel = Color(0.09f, 0.11f, 0.22f, 0.92f);
inline constexpr Color kPanelLight = Color(0.18f, 0.22f, 0.42f, 0.95f);
/// A dialog's box: fully opaque, so the screen behind never shows through its text.
inline constexpr Color kDialogBox = Color(0.09f, 0.11f, 0.22f, 1.0f);
inline constexpr Color kDialogHeader = Color(0.18f, 0.22f, 0.42f, 1.0f);
/// The backdrop behind an open dialog: dark enough that the menu reads as "behind".
inline constexpr Color kDimmer = Color(0, 0, 0, 0.6f);
inline constexpr Color kAccent = Color(1.0f, 0.78f, 0.10f, 1.0f);
inline constexpr Color kGreen = Color(0.20f, 0.78f, 0.38f, 1.0f);
inline constexpr Color kBlue = Color(0.16f, 0.52f, 0.96f, 1.0f);
inline constexpr Color kPink = Color(0.96f, 0.32f, 0.55f, 1.0f);
inline constexpr Color kRed = Color(0.92f, 0.24f, 0.22f, 1.0f);
inline constexpr Color kText = Color(1, 1, 1, 1);
inline constexpr Color kShadow = Color(0, 0, 0, 0.35f);
}  // namespace Palette

/// A screen canvas in the reference space, drawn in sorting order (higher on top).
GameObject& CanvasRoot(const std::string& name, Transform* parent, int order);
/// A new element under parent, placed by an anchor preset, an offset and a size.
RectTransform& Element(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset,
                       Vector2 size);
/// An element with an image (a rounded panel by default).
Image& Panel(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, Vector2 size,
             Color color, PictureRef picture = nullptr);
/// A label; display face unless body.
Text& Label(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, Vector2 size,
            const std::string& text, float fontSize, Color color = Palette::kText, bool body = false);
/// A button with a rounded panel and a centred label named "Text"; its click calls
/// target's method (when given). Returns the button.
Button& MakeButton(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, Vector2 size,
                   Color color, const std::string& text, Behaviour* target, const std::string& method,
                   float fontSize = 22);
/// A button showing an icon (no label).
Button& IconButton(const std::string& name, Transform* parent, Anchor anchor, Vector2 offset, Vector2 size,
                   Color color, PictureRef icon, Behaviour* target, const std::string& method);
/// A dialog: a full-screen dimmer holding a centred box with the standard open and
/// close animations ("TriOpen", "TriClose"); hidden. Returns the box's object (the
/// dimmer is its first child, drawn behind).
GameObject& Dialog(const std::string& name, Transform* parent, Vector2 size, const std::string& title);
/// The shared rounded-panel picture.
PictureRef RoundPanel();

}  // namespace UiKit
}  // namespace zk

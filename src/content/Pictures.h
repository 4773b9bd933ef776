#pragma once
// Pictures drawn by code: rounded panels, discs and the game's small icons.

#include <functional>

#include "platform/Picture.h"

namespace zk::Pictures {

/// Coverage drawing: a signed distance to the shape (negative inside) and a colour per
/// point; a pixel's alpha is how much of it lies inside, so edges come out smooth.
using Distance = std::function<float(float x, float y)>;
using Shade = std::function<Color(float x, float y)>;
PictureRef Draw(const char* name, int width, int height, const Distance& distance, const Shade& shade);

/// A white rounded rectangle (tinted by the image colour), antialiased edges.
PictureRef RoundedRect(int width, int height, int radius);
/// A white disc.
PictureRef Disc(int diameter);
/// A white ring of the given thickness.
PictureRef Ring(int diameter, int thickness);
/// Icons in their own colours.
PictureRef Coin(int size);
PictureRef Key(int size);
PictureRef Hoverboard(int size);
PictureRef Pause(int size);
PictureRef Gear(int size);
/// Two upward chevrons (a head start).
PictureRef Boost(int size);
/// A left-pointing arrow (the tutorial's arrow turns it).
PictureRef Arrow(int size);
/// A white diagonal cross: close buttons.
PictureRef Cross(int size);
/// A white right-pointing triangle: play, resume.
PictureRef Play(int size);
/// A vertical gradient from top colour to bottom colour.
PictureRef VerticalGradient(int width, int height, Color top, Color bottom);

}  // namespace zk::Pictures

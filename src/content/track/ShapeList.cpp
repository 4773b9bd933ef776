/*
 * Builds up the shape list of one object through small calls that each append and return the list,
 * so that calls can be chained; drawn shapes and solids are kept apart, so a shape stops nobody
 * until a solid is added beside it.
 */
#include "content/track/ShapeList.h"

namespace zk {

ShapeList& ShapeList::Box(Vector3 center, Vector3 size, Color color, bool glow) {
  shapes.push_back({ShapeKind::box, center, size, color, glow});
  return *this;
}

ShapeList& ShapeList::Wedge(Vector3 center, Vector3 size, Color color) {
  shapes.push_back({ShapeKind::wedge, center, size, color, false});
  return *this;
}

ShapeList& ShapeList::Cylinder(Vector3 center, float diameter, float height, Color color, bool glow) {
  shapes.push_back({ShapeKind::cylinder, center, {diameter, height, diameter}, color, glow});
  return *this;
}

ShapeList& ShapeList::CylinderZ(Vector3 center, float diameter, float length, Color color, bool glow) {
  shapes.push_back({ShapeKind::cylinderZ, center, {diameter, diameter, length}, color, glow});
  return *this;
}

ShapeList& ShapeList::Sphere(Vector3 center, float diameter, Color color, bool glow) {
  shapes.push_back({ShapeKind::sphere, center, {diameter, diameter, diameter}, color, glow});
  return *this;
}

ShapeList& ShapeList::Ellipsoid(Vector3 center, Vector3 size, Color color, bool glow) {
  shapes.push_back({ShapeKind::sphere, center, size, color, glow});
  return *this;
}

ShapeList& ShapeList::Solid(Vector3 center, Vector3 size) {
  // The pitch starts at 0; a caller that needs a tilt sets it on the entry just added.
  solids.push_back({center, size, 0});
  return *this;
}

ShapeList& ShapeList::Append(const ShapeList& other, Vector3 offset) {
  // Loops by value, so the offset moves the copy and leaves other as it was; other must be a
  // different list.
  for (Shape s : other.shapes) {
    s.center += offset;
    shapes.push_back(s);
  }
  for (SolidBox b : other.solids) {
    b.center += offset;
    solids.push_back(b);
  }
  return *this;
}

}  // namespace zk

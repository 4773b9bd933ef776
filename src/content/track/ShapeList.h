#pragma once
// The generated look and collision volumes of one track object, as plain
// shapes in the object's local space. Shapes are made once per segment kind
// and shared by every pooled copy; TrackMeshes turns them into meshes and colliders.

#include <memory>
#include <vector>

#include "platform/Math.h"

namespace zk {

enum class ShapeKind {
  box,        // size = full extents
  wedge,      // a ramp rising towards +z inside the box of size
  cylinder,   // upright (axis y); size.x = diameter, size.y = height
  cylinderZ,  // lying along z; size.x = diameter, size.z = length
  sphere,     // size = diameters along x, y and z (an ellipsoid when they differ)
};

struct Shape {
  ShapeKind kind = ShapeKind::box;
  Vector3 center;
  Vector3 size{1, 1, 1};
  Color color = Color::White();
  /// Shown in its own colour regardless of light (lamps, lit windows, neon).
  bool glow = false;
};

/// A solid box that stops or carries the runner, in the object's local space.
struct SolidBox {
  Vector3 center;
  Vector3 size{1, 1, 1};
  /// Tilt about x in degrees (a ramp's slope); 0 for an upright box.
  float pitch = 0;
};

struct ShapeList {
  std::vector<Shape> shapes;
  std::vector<SolidBox> solids;

  ShapeList& Box(Vector3 center, Vector3 size, Color color, bool glow = false);
  ShapeList& Wedge(Vector3 center, Vector3 size, Color color);
  ShapeList& Cylinder(Vector3 center, float diameter, float height, Color color, bool glow = false);
  ShapeList& CylinderZ(Vector3 center, float diameter, float length, Color color, bool glow = false);
  ShapeList& Sphere(Vector3 center, float diameter, Color color, bool glow = false);
  ShapeList& Ellipsoid(Vector3 center, Vector3 size, Color color, bool glow = false);
  ShapeList& Solid(Vector3 center, Vector3 size);
  /// Adds every shape and solid of other, moved by offset.
  ShapeList& Append(const ShapeList& other, Vector3 offset);
};
using ShapeListRef = std::shared_ptr<const ShapeList>;

}  // namespace zk

#pragma once
// Procedural meshes for figures, props and track pieces. Every shape is centred
// on the origin (the plane lies in y = 0) with white vertex colours and outward
// normals. Shapes that can be long along z take a number of segments along z:
// the curved-world bend moves vertices, so long faces need vertices along their
// length to follow the curve.

#include "platform/scene/Mesh.h"

namespace zk {

struct Meshes {
  /// A box of the given size; faces along z are split into zSegments. Without
  /// bottom, the face looking down is left out (a box standing on the ground).
  static MeshRef Box(Vector3 size, int zSegments = 1, bool bottom = true);
  /// The faces of a box, one bit each (BoxFace); only those in faces are made.
  enum BoxFace : unsigned {
    kLeft = 1,  // -x
    kRight = 2,
    kBottom = 4,
    kTop = 8,
    kFront = 16,  // -z, towards a camera looking along +z
    kBack = 32,
    kAllFaces = 63,
  };
  static MeshRef BoxFaces(Vector3 size, unsigned faces, int zSegments = 1);
  /// Adds those faces of a box centred on center to out, with vertex colour tint:
  /// what out.Append(*BoxFaces(size, faces, zSegments), a move to center, tint)
  /// adds, without building and dropping a mesh per box.
  static void AppendBoxFaces(Mesh& out, Vector3 center, Vector3 size, unsigned faces, int zSegments,
                             Color tint);
  /// A box whose edges and corners are rounded with radius (clamped to half the
  /// smallest side); cornerSegments steps per quarter circle.
  static MeshRef RoundedBox(Vector3 size, float radius, int cornerSegments = 3, int zSegments = 1);
  /// An upright cylinder (axis y) with caps.
  static MeshRef Cylinder(float radius, float height, int segments = 24, int heightSegments = 1);
  static MeshRef Sphere(float radius, int segments = 24, int rings = 16);
  /// An upright capsule; height is the whole length including both caps (at least 2 * radius).
  static MeshRef Capsule(float radius, float height, int segments = 24, int rings = 12);
  /// A flat rectangle in y = 0 facing up, width along x and length along z.
  static MeshRef Plane(float width, float length, int xSegments = 1, int zSegments = 1);
  /// A rectangle in z = 0 facing -z (towards a camera looking along +z).
  static MeshRef Quad(float width, float height);
  /// A ramp inside the box of size: the bottom is flat and the slope rises
  /// towards +z to the full height at the back.
  static MeshRef Wedge(Vector3 size, int zSegments = 1);
};

}  // namespace zk

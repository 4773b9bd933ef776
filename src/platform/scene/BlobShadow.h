#pragma once
// The soft round shadow under figures and props: a dark radial blob on a flat
// square. Renderers with castBlobShadow get one from the renderer; content that
// places its own (a shadow template dropped at a probed ground point) builds it
// from these parts.

#include "platform/Picture.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"

namespace zk {

struct BlobShadow {
  /// The shared blob picture: black, opaque in the middle, clear at the edge.
  static PictureRef SharedPicture();
  /// A flat 1 x 1 square in y = 0, facing up.
  static MeshRef SharedMesh();
  /// A new transparent, unlit material with the blob picture at this darkness (0..1).
  static MaterialRef MakeMaterial(float strength = 0.5f);
};

}  // namespace zk

#pragma once
// GPU copies of meshes and pictures, made on first use and refreshed when the
// source's version changes; copies of sources that are gone are freed by Collect.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Picture.h"
#include "platform/render/gl/Gl.h"
#include "platform/scene/Mesh.h"

namespace zk::gl {

/// Vertex layout of every mesh and of the streamed sprite quads.
struct Vertex {
  float position[3];
  int8_t normal[4];  // xyz in -127..127, w unused
  uint8_t color[4];
  float uv[2];
};
/// Sets up attribute pointers for Vertex on the bound VAO and array buffer.
void DescribeVertex();
/// Packs one vertex.
Vertex PackVertex(Vector3 position, Vector3 normal, Color color, Vector2 uv);

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  GLenum indexType = GL_UNSIGNED_SHORT;
  uint64_t version = 0;
  std::weak_ptr<Mesh> source;
};

class MeshCache {
 public:
  ~MeshCache();
  /// The uploaded copy, or nullptr for an empty mesh.
  const GpuMesh* Get(const MeshRef& mesh);
  /// Frees copies of meshes nobody holds any more.
  void Collect();
  size_t Size() const { return meshes_.size(); }

 private:
  void Upload(const Mesh& mesh, GpuMesh& gpu);
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

class TextureCache {
 public:
  ~TextureCache();
  /// The texture of a picture (mipmaps made only when asked for: samplers that
  /// read them); a plain white one for an empty reference or picture. A picture
  /// edited after its first upload has only its changed rows uploaded from then on.
  GLuint Get(const PictureRef& picture, bool mipmaps = true);
  GLuint White();
  void Collect();
  /// Rows sent to textures so far (tests and benchmarks).
  uint64_t RowsUploaded() const { return rowsUploaded_; }

 private:
  struct Entry {
    GLuint id = 0;
    uint64_t version = 0, mipmapped = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> copy;  // what the texture holds, kept once the picture has been edited
    std::weak_ptr<Picture> source;
  };
  void Upload(const Picture& picture, Entry& e);
  void UploadRows(const Picture& picture, int first, int end);
  std::unordered_map<const Picture*, Entry> textures_;
  GLuint white_ = 0;
  uint64_t rowsUploaded_ = 0;
};

}  // namespace zk::gl

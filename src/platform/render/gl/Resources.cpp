/*
 * Turns meshes into vertex arrays and pictures into textures, and keeps both in maps keyed by the
 * source's address. Get compares the entry's weak reference and version with the source, and
 * uploads when either differs. A new entry starts at version 0, so a source needs a nonzero
 * version to be uploaded at all. The weak references do not keep sources alive; Collect deletes
 * the entries whose source has expired. The GL context must be current for these calls,
 * destructors included.
 */
#include "platform/render/gl/Resources.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Log.h"
#include "platform/render/gl/Shaders.h"

namespace zk::gl {

namespace {
// Clamping keeps the cast in range; the cast cuts towards zero, so 0.5 gives 63 and -1 gives -127.
int8_t Snorm(float v) { return static_cast<int8_t>(Mathf::Clamp(v, -1.f, 1.f) * 127.f); }
}  // namespace

void DescribeVertex() {
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(kNormal);
  // Normalised, so a byte of 127 reaches the shader as 1.0 and 63 as about 0.496.
  glVertexAttribPointer(kNormal, 3, GL_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
}

Vertex PackVertex(Vector3 p, Vector3 n, Color c, Vector2 uv) {
  Vertex v;
  v.position[0] = p.x;
  v.position[1] = p.y;
  v.position[2] = p.z;
  v.normal[0] = Snorm(n.x);
  v.normal[1] = Snorm(n.y);
  v.normal[2] = Snorm(n.z);
  v.normal[3] = 0;
  v.color[0] = Mathf::ToByte(c.r);
  v.color[1] = Mathf::ToByte(c.g);
  v.color[2] = Mathf::ToByte(c.b);
  v.color[3] = Mathf::ToByte(c.a);
  v.uv[0] = uv.x;
  v.uv[1] = uv.y;
  return v;
}

MeshCache::~MeshCache() {
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
}

const GpuMesh* MeshCache::Get(const MeshRef& mesh) {
  if (!mesh || mesh->positions.empty() || mesh->indices.empty()) return nullptr;
  // Creates an empty entry on first use. Later insertions do not move map elements, so the
  // returned pointer stays good until Collect erases the entry.
  GpuMesh& gpu = meshes_[mesh.get()];
  // A new mesh at the address of a freed one must not reuse the old copy.
  if (gpu.source.lock() != mesh) {
    gpu.source = mesh;
    gpu.version = 0;
  }
  if (gpu.version != mesh->version) Upload(*mesh, gpu);
  return gpu.indexCount > 0 ? &gpu : nullptr;
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  // Recorded even when triangles get dropped, so the warning below comes once per version and not
  // at every Get.
  gpu.version = mesh.version;
  const size_t n = mesh.positions.size();
  std::vector<Vertex> vertices(n);
  // Normals, colours and uvs may be shorter than the positions; missing ones become up, white and
  // (0, 0).
  for (size_t i = 0; i < n; ++i)
    vertices[i] = PackVertex(mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : Vector3::Up(),
                             i < mesh.colors.size() ? mesh.colors[i] : Color::White(),
                             i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{});
  std::vector<uint32_t> indices;
  indices.reserve(mesh.indices.size());
  size_t dropped = 0;
  // Takes whole triangles: with 7 indices t is 0, then 3, and the seventh index is ignored. One
  // index of n or more drops its triangle.
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    if (mesh.indices[t] >= n || mesh.indices[t + 1] >= n || mesh.indices[t + 2] >= n) {
      ++dropped;
      continue;
    }
    indices.insert(indices.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
  }
  if (dropped)
    Log::Warn("mesh '", mesh.name, "': ", dropped, " triangles point past its ", n, " vertices; left out");

  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  glBindVertexArray(gpu.vao);
  // Must be bound before DescribeVertex, whose pointer calls record the current array buffer in
  // the VAO.
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  DescribeVertex();
  // The VAO stores this binding, so it has to be bound at this point; unbinding it at the end
  // keeps later index buffers from replacing this one.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  // With 65535 vertices the highest index is 65534, which fits 16 bits and halves the index
  // buffer.
  if (n <= 0xFFFF) {
    std::vector<uint16_t> small(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(small.size() * sizeof(uint16_t)),
                 small.data(), GL_STATIC_DRAW);
    gpu.indexType = GL_UNSIGNED_SHORT;
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    gpu.indexType = GL_UNSIGNED_INT;
  }
  gpu.indexCount = static_cast<GLsizei>(indices.size());
  glBindVertexArray(0);
}

void MeshCache::Collect() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

TextureCache::~TextureCache() {
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
  if (white_) glDeleteTextures(1, &white_);
}

GLuint TextureCache::White() {
  if (!white_) {
    const uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The default minifying filter reads mipmaps, which this single-level texture does not define.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white_;
}

// Binds a texture only when there is something to upload or generate, so callers must bind the
// returned name themselves.
GLuint TextureCache::Get(const PictureRef& picture, bool mipmaps) {
  if (!picture || picture->Empty()) return White();
  const size_t bytes = static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 4;
  Entry& e = textures_[picture.get()];
  if (e.source.lock() != picture) {
    if (e.id) glDeleteTextures(1, &e.id);
    e = Entry{};
    e.source = picture;
  }
  if (e.version != picture->version) {
    e.version = picture->version;
    // With too few bytes the row copies would read past the buffer. The version is already
    // recorded, so this warns once per version.
    if (picture->rgba.size() < bytes) {
      Log::Warn("picture '", picture->name, "': ", picture->rgba.size(), " bytes for ", picture->width, " x ",
                picture->height, " pixels; drawn white");
      if (e.id) glDeleteTextures(1, &e.id);
      e.id = 0;
      e.copy.clear();
    } else {
      Upload(*picture, e);
    }
  }
  // Uploads write level 0 only, so the smaller levels are rebuilt once per version, when a caller
  // asks for them.
  if (e.id && mipmaps && e.mipmapped != e.version) {
    glBindTexture(GL_TEXTURE_2D, e.id);
    glGenerateMipmap(GL_TEXTURE_2D);
    e.mipmapped = e.version;
  }
  return e.id ? e.id : White();
}

void TextureCache::UploadRows(const Picture& p, int first, int end) {
  // Pictures keep their top row first; textures start at the bottom row so
  // that uv (0, 0) is the bottom-left corner.
  const size_t row = static_cast<size_t>(p.width) * 4;
  // Rows first to end - 1 of the picture, reversed. With height 4, first 1 and end 3, picture row
  // 2 comes first and the upload below starts at texture row 4 - 3 = 1.
  std::vector<uint8_t> flipped(row * static_cast<size_t>(end - first));
  for (int y = first; y < end; ++y)
    std::memcpy(&flipped[static_cast<size_t>(end - 1 - y) * row], &p.rgba[static_cast<size_t>(y) * row], row);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, p.height - end, p.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                  flipped.data());
  rowsUploaded_ += static_cast<uint64_t>(end - first);
}

// The first upload sends everything and keeps no copy, the second sends everything and keeps one,
// and later ones compare against it. A picture that is never edited thus costs no second buffer. A
// changed size also takes the full path.
void TextureCache::Upload(const Picture& p, Entry& e) {
  const size_t row = static_cast<size_t>(p.width) * 4, bytes = row * static_cast<size_t>(p.height);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (e.id && e.width == p.width && e.height == p.height && !e.copy.empty()) {
    // An edited picture (a glyph atlas taking new glyphs): only the rows that
    // changed since the last upload go to the texture.
    int first = 0, end = p.height;
    while (first < end && std::memcmp(&e.copy[static_cast<size_t>(first) * row],
                                      &p.rgba[static_cast<size_t>(first) * row], row) == 0)
      ++first;
    // Together the two scans give one span: changes in rows 3 and 40 send rows 3 to 40, 38 in all.
    while (end > first && std::memcmp(&e.copy[static_cast<size_t>(end - 1) * row],
                                      &p.rgba[static_cast<size_t>(end - 1) * row], row) == 0)
      --end;
    if (first == end) return;
    glBindTexture(GL_TEXTURE_2D, e.id);
    UploadRows(p, first, end);
    // The copy has to follow the texture, or the next comparison would start from stale rows.
    std::memcpy(&e.copy[static_cast<size_t>(first) * row], &p.rgba[static_cast<size_t>(first) * row],
                static_cast<size_t>(end - first) * row);
    return;
  }
  // The first edit after the first upload starts keeping a copy to compare with.
  const bool edited = e.id != 0;
  if (!e.id) glGenTextures(1, &e.id);
  glBindTexture(GL_TEXTURE_2D, e.id);
  if (e.width != p.width || e.height != p.height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    e.width = p.width;
    e.height = p.height;
  }
  UploadRows(p, 0, p.height);
  if (edited) e.copy.assign(p.rgba.begin(), p.rgba.begin() + static_cast<std::ptrdiff_t>(bytes));
}

void TextureCache::Collect() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace zk::gl

/*
 * Draws the scene and then the overlay over it with OpenGL ES 3. Init must succeed before Render
 * draws anything. Each camera's parts are culled, sorted and grouped into instanced draws,
 * followed by sky, shadows, blended parts and billboards; the overlay comes last, at the full
 * output size. A scene drawn smaller than the output goes to a target of its own, which is
 * stretched by the GPU or handed to the software path. Impl keeps the GL objects, the buffers
 * reused between frames and a record of what was last set, which DrawCamera forgets for each
 * camera.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/render/SoftwareFrame.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/Resources.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/State.h"
#include "platform/scene/Billboard.h"
#include "platform/scene/BlobShadow.h"
#include "platform/scene/Camera.h"
#include "platform/scene/CurvedWorld.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Sky.h"

namespace zk {

namespace {

using Planes = std::array<std::array<float, 4>, 6>;

// The six clip planes of a view-projection matrix, pointing inwards, normalised.
Planes FrustumPlanes(const Matrix4x4& vp) {
  // The matrix is indexed column first, so a row is gathered across the four columns.
  auto row = [&](int r) { return std::array<float, 4>{vp.m[0][r], vp.m[1][r], vp.m[2][r], vp.m[3][r]}; };
  const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  Planes p;
  // A point is inside when -w <= x <= w, and likewise for y and z. Each plane is the w row plus or
  // minus another row: for an identity matrix p[0] is (1, 0, 0, 1), which says x + 1 >= 0.
  for (int i = 0; i < 4; ++i) {
    p[0][i] = r3[i] + r0[i];
    p[1][i] = r3[i] - r0[i];
    p[2][i] = r3[i] + r1[i];
    p[3][i] = r3[i] - r1[i];
    p[4][i] = r3[i] + r2[i];
    p[5][i] = r3[i] - r2[i];
  }
  for (auto& q : p) {
    // Only the normal's length counts, so q[3] becomes a true distance. A zero normal is left as
    // it is rather than divided by zero.
    float len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
    if (len > 0)
      for (float& v : q) v /= len;
  }
  return p;
}

// The box holding a world box once bent: the bend shifts x and y by amounts
// that depend only on z and grow steadily with it, so the shifts at the box's
// two ends bound every shift in between.
MeshBounds BentBounds(MeshBounds b) {
  if (!CurvedWorld::enabled) return b;
  // Bending a point at x = y = 0 and taking the point away again leaves the shift alone.
  const Vector3 near = CurvedWorld::Bend({0, 0, b.min.z}) - Vector3{0, 0, b.min.z};
  const Vector3 far = CurvedWorld::Bend({0, 0, b.max.z}) - Vector3{0, 0, b.max.z};
  // The lower side takes the smaller shift and the upper side the larger. With x from -1 to 1 and
  // shifts of -2 and -6 at the two ends, the box becomes -7 to -1.
  b.min.x += std::min(near.x, far.x);
  b.max.x += std::max(near.x, far.x);
  b.min.y += std::min(near.y, far.y);
  b.max.y += std::max(near.y, far.y);
  return b;
}

// False when the box lies wholly outside one of the planes.
bool BoxVisible(const Planes& planes, const MeshBounds& b) {
  for (const auto& q : planes) {
    // Picks the corner that lies farthest along the plane's normal. If even that one is behind the
    // plane, the whole box is. A box that straddles several planes outside the view can still
    // pass, which costs a draw but loses nothing.
    const float x = q[0] >= 0 ? b.max.x : b.min.x, y = q[1] >= 0 ? b.max.y : b.min.y,
                z = q[2] >= 0 ? b.max.z : b.min.z;
    if (q[0] * x + q[1] * y + q[2] * z + q[3] < 0) return false;
  }
  return true;
}

// One shared object, built on first use. Grouping compares materials by address, so parts without
// a material of their own can still share a draw.
const Material& DefaultMaterial() {
  static const Material m("Default");
  return m;
}

// The number state.Blend takes: 0 opaque, 1 transparent, 2 for what remains. The passes below that
// set blending directly use the same 0 and 1.
int BlendIndex(BlendMode b) { return b == BlendMode::Opaque ? 0 : (b == BlendMode::Transparent ? 1 : 2); }

/// Placement of one instance as the world shader reads it.
struct Instance {
  // Copied in the matrix's own column order; BindInstances hands it to the shader one column per
  // attribute.
  float model[16];
  float normal[9];  // inverse transpose of the upper 3 x 3, so scaled parts stay lit right
};

// The loop swaps the indices while copying, which transposes the inverse. A part stretched to
// twice its width has 0.5 there in the inverse, so its normals lean away from x as the stretched
// surface does.
Instance MakeInstance(const Matrix4x4& model) {
  Instance in;
  std::memcpy(in.model, &model.m[0][0], sizeof in.model);
  Matrix4x4 inv = model.Inverse();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) in.normal[c * 3 + r] = inv.m[r][c];
  return in;
}

// One visible part for the camera being drawn. The pointers are borrowed from the live renderer
// and its material, so an item must not be used after the camera's passes.
struct DrawItem {
  const MeshRenderer* renderer;
  const MeshRef* mesh;  // the renderer's mesh or its far mesh
  const Material* material;
  Matrix4x4 model;
  // From the camera to the centre of the box after bending, so sorting follows what is seen.
  float distance;
  // The world box before bending; the blob shadows are placed from it.
  MeshBounds bounds;
};

// Consecutive items that share mesh and material: one instanced draw.
struct DrawGroup {
  // A run of items in the sorted list. The list must not be reordered between grouping and
  // drawing.
  size_t first, count;
  // The distance of the group's first item: the nearest one for opaque groups, the farthest for
  // blended ones.
  float distance;
};

// The world shader in one of its variants, with its uniform locations looked up once so that no
// draw searches by name.
struct WorldProgram {
  gl::Program program;
  GLint viewProjection, cameraPosition, curve, pivot, curved, lightDirection, lightColor, ambient, hemisphere,
      rim, unlit, fog, color, textureTransform, texture, fogColor;

  bool Build(const char* name, const std::string& defines, std::string& error) {
    if (!program.Build(name, gl::kWorldVertex, gl::kWorldFragment, defines, error)) return false;
    auto u = [&](const char* n) { return program.Uniform(n); };
    viewProjection = u("uViewProjection");
    cameraPosition = u("uCameraPosition");
    curve = u("uCurve");
    pivot = u("uPivot");
    curved = u("uCurved");
    lightDirection = u("uLightDirection");
    lightColor = u("uLightColor");
    ambient = u("uAmbient");
    hemisphere = u("uHemisphere");
    rim = u("uRim");
    unlit = u("uUnlit");
    fog = u("uFog");
    color = u("uColor");
    textureTransform = u("uTextureTransform");
    texture = u("uTexture");
    fogColor = u("uFogColor");
    // glUniform calls write to the program in use, so it is bound before the sampler is set. The
    // sampler stays on texture unit 0 and is not touched again; the variant without a texture may
    // have no such uniform, hence the test.
    glUseProgram(program.Id());
    if (texture >= 0) glUniform1i(texture, 0);
    return true;
  }
};

}  // namespace

struct Renderer::Impl {
  // Set as the very last step of Init. Render, Capture and the destructor test it before they
  // touch GL objects.
  bool ready = false;
  WorldProgram plain, textured;
  struct {
    gl::Program program;
    GLint viewRotationProjection, elevation, skyColor, horizonColor, groundColor;
  } sky{};
  struct {
    gl::Program program;
    GLint viewRotationProjection, rotation, tint, topHeight, skyColor, horizonColor;
  } ring{};
  MeshRef ringMesh, domeMesh;
  gl::Program overlay, texturedOverlay, present;
  GLint texturedOverlayScreenSize = -1;
  GLint overlayScreenSize = -1;
  gl::MeshCache meshes;
  gl::TextureCache textures;
  gl::State state;
  // Repeat serves world materials and the sky ring, clamp the stretched scene and the overlay's
  // pictures.
  GLuint repeatSampler = 0, clampSampler = 0;
  // instanceVbo is refilled by each DrawGroups call that has groups; identityVbo holds a single
  // unchanging placement for the sprites.
  GLuint instanceVbo = 0, identityVbo = 0;
  // Shared by blob shadows and billboards, which fill and flush it in turn.
  GLuint spriteVao = 0, spriteVbo = 0, spriteIbo = 0;
  GLuint overlayVao = 0, overlayVbo = 0, overlayIbo = 0;
  GLuint fbo = 0, colorTexture = 0, depthBuffer = 0;
  int offscreenWidth = 0, offscreenHeight = 0;
  bool offscreen = false;
  // The scene's own target when it is drawn below the frame's size.
  GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
  int sceneWidth = 0, sceneHeight = 0;
  bool warnedSceneTarget = false;
  GLuint presentVao = 0, presentVbo = 0;
  float requestedScale = 0;  // 0: automatic
  // Only on a software rasteriser: offscreen frames with a stretched scene are
  // put together there, on the CPU.
  std::unique_ptr<SoftwareFrame> software;
  // The output size of the last frame rendered, which Capture uses; zero until there has been one.
  int lastWidth = 0, lastHeight = 0;
  std::function<void(OverlayDrawList&, int, int)> overlaySource;
  OverlayDrawList overlayList;
  // Refilled by Gather for each camera. Like the vectors below, they are members so that their
  // storage is reused.
  std::vector<DrawItem> opaque, transparent;
  std::vector<DrawGroup> groups;
  std::vector<Instance> instances;
  std::vector<gl::Vertex> spriteVertices;
  std::vector<uint32_t> spriteIndices;
  std::vector<Billboard> billboards;
  long long frame = 0;
  bool warnedNoCamera = false;
  // Points at the owning Renderer's stats_, set in its constructor.
  RenderStats* stats = nullptr;
  // Frame values shared by both world programs, set on each when it is first used.
  Matrix4x4 viewProjection;
  Vector3 cameraPosition;
  // Slot 0 is for the plain program, slot 1 for the textured one. Null means that program has not
  // yet received the current camera's values.
  const WorldProgram* frameSetFor[2] = {nullptr, nullptr};
  // With lastProgram, the material whose uniforms were set last; null forces them to be sent
  // again.
  const Material* lastMaterial = nullptr;
  const WorldProgram* lastProgram = nullptr;

  // The deletes need the GL context to be current still. The caches and programs are members, so
  // their own destructors run after this body.
  ~Impl() {
    if (!ready) return;
    glDeleteSamplers(1, &repeatSampler);
    glDeleteSamplers(1, &clampSampler);
    GLuint vaos[] = {spriteVao, overlayVao, presentVao};
    glDeleteVertexArrays(3, vaos);
    GLuint buffers[] = {instanceVbo, identityVbo, spriteVbo, spriteIbo, overlayVbo, overlayIbo, presentVbo};
    glDeleteBuffers(7, buffers);
    DeleteOffscreen();
    DeleteSceneTarget();
  }

  // Each name is tested because a target can be given up half made. Zeroing names and sizes makes
  // the next SceneTarget call build afresh.
  void DeleteSceneTarget() {
    if (sceneFbo) glDeleteFramebuffers(1, &sceneFbo);
    if (sceneColor) glDeleteTextures(1, &sceneColor);
    if (sceneDepth) glDeleteRenderbuffers(1, &sceneDepth);
    sceneFbo = sceneColor = sceneDepth = 0;
    sceneWidth = sceneHeight = 0;
  }

  // A colour texture (read back by Present) and a depth buffer of this size.
  bool SceneTarget(int width, int height) {
    // The usual case: the target of the previous frame still fits. glTexStorage2D gives a texture
    // a fixed size, so another size needs a new texture.
    if (sceneFbo && sceneWidth == width && sceneHeight == height) return true;
    DeleteSceneTarget();
    glGenTextures(1, &sceneColor);
    glBindTexture(GL_TEXTURE_2D, sceneColor);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenFramebuffers(1, &sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
    glGenRenderbuffers(1, &sceneDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    // Completeness can only be asked once both attachments are in place. This also leaves the new
    // framebuffer bound, and Render binds the one it wants afterwards.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      // Warned once only, since the same request may fail on every frame.
      if (!warnedSceneTarget)
        Log::Warn("renderer: no ", width, " x ", height, " target for the scene (status ", status,
                  "); drawing it at full size");
      warnedSceneTarget = true;
      // Removes the partial target. On false, Render draws the scene at full size into the output
      // instead.
      DeleteSceneTarget();
      return false;
    }
    // Recorded only after the target proved complete, so the size test above cannot match a failed
    // one.
    sceneWidth = width;
    sceneHeight = height;
    return true;
  }

  // Stretches the scene's target over the output on the GPU; the output needs
  // no clear: every pixel is written.
  void Present(GLuint output, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, width, height);
    // The quad has to land on every pixel whatever the output's depth buffer holds, and must leave
    // no depth of its own.
    glDisable(GL_DEPTH_TEST);
    state.DepthWrite(false);
    state.Cull(false);
    state.Blend(0);
    state.UseProgram(present.Id());
    // Clamped, because a repeating linear read at the border would mix in colour from the opposite
    // edge.
    state.Texture(sceneColor, clampSampler);
    glBindVertexArray(presentVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    stats->drawCalls++;
  }

  // Leaves the recorded size alone: UseOffscreen tests fbo before it compares sizes.
  void DeleteOffscreen() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (colorTexture) glDeleteTextures(1, &colorTexture);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    fbo = colorTexture = depthBuffer = 0;
  }

  // Points the per-instance attributes of the bound VAO at buffer, from instance first on.
  static void BindInstances(GLuint buffer, size_t first) {
    // Each attribute pointer remembers the buffer bound at the moment it is set, so this bind has
    // to come first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = sizeof(Instance);
    // An instance is 16 + 9 floats, 100 bytes, so a group that starts at instance 3 reads from
    // byte 300. OpenGL ES 3.0 has no draw call that takes a first instance; moving the pointers
    // does the same job.
    const uintptr_t base = first * sizeof(Instance);
    // A matrix attribute occupies one location per column: four vectors of four for the model,
    // three of three for the normals.
    for (int c = 0; c < 4; ++c) {
      glEnableVertexAttribArray(gl::kModel + c);
      glVertexAttribPointer(gl::kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(base + c * 4 * sizeof(float)));
      // Advances once per instance rather than once per vertex.
      glVertexAttribDivisor(gl::kModel + c, 1);
    }
    for (int c = 0; c < 3; ++c) {
      glEnableVertexAttribArray(gl::kNormalMatrix + c);
      glVertexAttribPointer(
          gl::kNormalMatrix + c, 3, GL_FLOAT, GL_FALSE, stride,
          reinterpret_cast<const void*>(base + offsetof(Instance, normal) + c * 3 * sizeof(float)));
      glVertexAttribDivisor(gl::kNormalMatrix + c, 1);
    }
  }

  // Sends what stays the same for every material under one camera. The program must already be in
  // use. UseMaterial calls this at a program's first draw for each camera.
  void SetFrameUniforms(const WorldProgram& p) {
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &viewProjection.m[0][0]);
    glUniform3f(p.cameraPosition, cameraPosition.x, cameraPosition.y, cameraPosition.z);
    // With bending off the shader still runs its formula, but on zeros.
    if (CurvedWorld::enabled)
      glUniform4f(p.curve, CurvedWorld::horizontalBend, CurvedWorld::verticalBend,
                  CurvedWorld::horizontalBias, CurvedWorld::verticalBias);
    else
      glUniform4f(p.curve, 0, 0, 0, 0);
    glUniform3f(p.pivot, CurvedWorld::pivot.x, CurvedWorld::pivot.y, CurvedWorld::pivot.z);
    // Without a light the colour is black, so the direction only needs to be a valid unit vector.
    Vector3 dir{0, -1, 0};
    Color light{0, 0, 0, 1};
    if (!Light::All().empty()) {
      // Only the first light in the list reaches the shader, with its intensity folded into the
      // colour.
      const Light& l = *Light::All().front();
      dir = l.Direction().Normalized();
      light = {l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1};
    }
    glUniform3f(p.lightDirection, dir.x, dir.y, dir.z);
    glUniform3f(p.lightColor, light.r, light.g, light.b);
    // The hemisphere as its middle plus the normal's height times half its span:
    // without one the span is zero and the ambient light is added unchanged.
    if (RenderSettings::hemisphereLight) {
      // With 0.8 from the sky and 0.2 from the ground, the middle is 0.5 and half the span 0.3: a
      // normal pointing up gets 0.8, one pointing down 0.2, a level one 0.5.
      const Color s = RenderSettings::skyLight, g = RenderSettings::groundLight;
      glUniform3f(p.ambient, (s.r + g.r) * 0.5f, (s.g + g.g) * 0.5f, (s.b + g.b) * 0.5f);
      glUniform3f(p.hemisphere, (s.r - g.r) * 0.5f, (s.g - g.g) * 0.5f, (s.b - g.b) * 0.5f);
    } else {
      const Color a = RenderSettings::ambientLight;
      glUniform3f(p.ambient, a.r, a.g, a.b);
      glUniform3f(p.hemisphere, 0, 0, 0);
    }
    const Color rim = RenderSettings::rimLight;
    glUniform3f(p.rim, rim.r, rim.g, rim.b);
    const Color f = RenderSettings::fogColor;
    glUniform3f(p.fogColor, f.r, f.g, f.b);
  }

  // Selects the program for a material and sets what differs from the last draw.
  void UseMaterial(const Material& m) {
    // A picture without pixels counts as no texture, so the cheaper plain program draws it.
    const bool hasTexture = m.texture && !m.texture->Empty();
    const WorldProgram& p = hasTexture ? textured : plain;
    state.UseProgram(p.program.Id());
    const int slot = hasTexture ? 1 : 0;
    // Uniforms belong to a program, so each of the two needs the camera's values once, and only if
    // something uses it.
    if (frameSetFor[slot] != &p) {
      SetFrameUniforms(p);
      frameSetFor[slot] = &p;
      lastMaterial = nullptr;
    }
    // These go through state on every call, before the early return below: FlushSprites turns
    // culling off after UseMaterial, so an unchanged material does not mean unchanged state.
    state.Cull(!m.doubleSided);
    state.Blend(BlendIndex(m.blend));
    // Blended surfaces are still tested against depth but do not write it, so they cannot hide
    // other blended surfaces drawn after them.
    state.DepthWrite(m.blend == BlendMode::Opaque);
    if (hasTexture) state.Texture(textures.Get(m.texture), repeatSampler);
    // The program still holds this material's values from the last draw, so consecutive groups of
    // one material skip the uploads.
    if (lastMaterial == &m && lastProgram == &p) return;
    lastMaterial = &m;
    lastProgram = &p;
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    // Scale in the first two components, offset in the last two.
    glUniform4f(p.textureTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
    glUniform1f(p.unlit, m.unlit ? 1.f : 0.f);
    glUniform1f(p.curved, m.curved ? 1.f : 0.f);
    // The fog's range as its inverse: a division less for every vertex.
    glUniform3f(p.fog, RenderSettings::fogEndDistance,
                1.f / std::max(RenderSettings::fogEndDistance - RenderSettings::fogStartDistance, 0.001f),
                RenderSettings::fog && m.fog ? 1.f : 0.f);
  }

  // Fills opaque and transparent with what this camera can see, in no useful order yet. Parts on
  // layers the camera ignores are passed over without being counted as culled.
  void Gather(const Camera& cam, const Planes& planes, Vector3 camPos) {
    opaque.clear();
    transparent.clear();
    for (const MeshRenderer* r : MeshRenderer::All()) {
      if (!r->mesh || r->IsDestroying() || !LayerMask::Contains(cam.cullingMask, r->gameObject().layer))
        continue;
      const Material* mat = r->material ? r->material.get() : &DefaultMaterial();
      const Matrix4x4& model = r->transform().LocalToWorldMatrix();
      MeshBounds b = r->mesh->bounds.Transformed(model);
      // Two boxes are kept: drawn, after bending, for visibility and sorting, and b, before it,
      // for the distances along z and the shadows.
      const MeshBounds drawn = mat->curved ? BentBounds(b) : b;
      const Vector3 centre = drawn.Center();
      if (!BoxVisible(planes, drawn)) {
        stats->culled++;
        continue;
      }
      // Wholly past the fog's end a part is a flat patch of fog colour on the
      // fog-coloured distance: not worth a software rasteriser's vertex work.
      // The bend moves points across and up, never along the view: the distance
      // along z is a floor of the distance the fog is worked out from.
      if (RenderSettings::fogCulling && RenderSettings::fog && mat->fog &&
          b.min.z - camPos.z > RenderSettings::fogEndDistance) {
        stats->culled++;
        continue;
      }
      // Far down the track a part shows its lighter mesh: the near mesh's box
      // still culls it, which is safe since the far mesh leaves out, never adds.
      const bool far = r->farMesh && b.min.z - camPos.z > r->farAhead;
      // An empty far mesh makes the part vanish beyond farAhead, which is counted as culling.
      if (far && r->farMesh->indices.empty()) {
        stats->culled++;
        continue;
      }
      // Holds the address of the chosen mesh reference, not a copy, so grouping can compare meshes
      // and DrawGroups can look up the GPU copy.
      DrawItem item{r, far ? &r->farMesh : &r->mesh, mat, model, Vector3::Distance(centre, camPos), b};
      (mat->IsTransparent() ? transparent : opaque).push_back(item);
    }
  }

  // Opaque parts: grouped by mesh and material; groups and the instances in
  // them go near to far, so the depth test hides covered pixels early.
  void GroupOpaque() {
    // The order of addresses means nothing in itself; it only brings equal materials and meshes
    // next to each other. Distance comes last, so each run begins with its nearest item.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.material != b.material) return a.material < b.material;
      if (a.mesh->get() != b.mesh->get()) return a.mesh->get() < b.mesh->get();
      return a.distance < b.distance;
    });
    groups.clear();
    // Each item is compared with the first of the open group and starts a new one if mesh or
    // material differs. Sorted items A A B give the groups {0, 2} and {2, 1}.
    for (size_t i = 0; i < opaque.size(); ++i) {
      if (groups.empty() || opaque[i].mesh->get() != opaque[groups.back().first].mesh->get() ||
          opaque[i].material != opaque[groups.back().first].material)
        groups.push_back({i, 0, opaque[i].distance});
      groups.back().count++;
    }
    // Moves whole groups only; their first and count still index the opaque list, which stays as
    // sorted.
    std::sort(groups.begin(), groups.end(),
              [](const DrawGroup& a, const DrawGroup& b) { return a.distance < b.distance; });
  }

  // Blended parts: strictly far to near; only neighbours in that order share a draw.
  void GroupTransparent(std::vector<DrawGroup>& out) {
    // At equal distance the lower sortingOrder is drawn first and so ends up underneath. The
    // stable sort keeps full ties in the order they were gathered, so they do not swap places
    // within a pass.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.distance != b.distance) return a.distance > b.distance;
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    });
    out.clear();
    // Only neighbours are joined. A B A from far to near stays three draws, since joining the two
    // As would put one of them on the wrong side of B.
    for (size_t i = 0; i < transparent.size(); ++i) {
      if (out.empty() || transparent[i].mesh->get() != transparent[out.back().first].mesh->get() ||
          transparent[i].material != transparent[out.back().first].material)
        out.push_back({i, 0, transparent[i].distance});
      out.back().count++;
    }
  }

  // Shared by the opaque and blended passes. The groups must have been made from items in their
  // present order.
  void DrawGroups(const std::vector<DrawItem>& items, const std::vector<DrawGroup>& list) {
    if (list.empty()) return;
    // One upload of every placement, in drawing order.
    instances.clear();
    // Where each group's placements begin in the shared buffer, worked out before drawing so that
    // a skipped group does not shift those after it.
    std::vector<size_t> firstInstance(list.size());
    for (size_t g = 0; g < list.size(); ++g) {
      firstInstance[g] = instances.size();
      for (size_t i = 0; i < list[g].count; ++i)
        instances.push_back(MakeInstance(items[list[g].first + i].model));
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);
    for (size_t g = 0; g < list.size(); ++g) {
      const DrawItem& head = items[list[g].first];
      const gl::GpuMesh* gpu = meshes.Get(*head.mesh);
      // No GPU copy of the mesh, so nothing to draw; its placements simply stay unread in the
      // buffer.
      if (!gpu) continue;
      UseMaterial(*head.material);
      glBindVertexArray(gpu->vao);
      // The pointers are stored in the mesh's own vertex array, which another group or camera may
      // have left aimed elsewhere, so they are set before every draw.
      BindInstances(instanceVbo, firstInstance[g]);
      glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, gpu->indexType, nullptr,
                              static_cast<GLsizei>(list[g].count));
      stats->drawCalls++;
      stats->triangles += gpu->indexCount / 3 * static_cast<int>(list[g].count);
      // Tells the software path how much work the rasteriser has been given.
      if (software) software->Submitted(gpu->indexCount / 3 * static_cast<int>(list[g].count));
    }
  }

  struct SkyColors {
    Color top, horizon, ground;
  };
  // The colours both DrawSky and the Skybox clear use, so the two meet without a seam. Without a
  // skybox material the top falls back to a fixed blue, and horizon and ground to the fog colour.
  static SkyColors SkyColorsNow() {
    const Material* m = RenderSettings::skybox.get();
    const Color fog = RenderSettings::fogColor;
    const Color defaultTop{0.3f, 0.58f, 0.95f, 1};
    return {m ? m->GetColor(Sky::kSkyColor, defaultTop) : defaultTop,
            m ? m->GetColor(Sky::kHorizonColor, fog) : fog, m ? m->GetColor(Sky::kGroundColor, fog) : fog};
  }

  // The sky is drawn after the opaque world, on the far plane, in bands of
  // elevation that each cover only their part of the view: the texture's ring
  // from the horizon up, the gradient above it and just below the horizon
  // (further down the camera's clear has left the ground colour). A software
  // rasteriser pays for every pixel a triangle covers, hidden or not.
  void DrawSky(const Matrix4x4& projection, const Matrix4x4& view) {
    const Material* m = RenderSettings::skybox.get();
    Matrix4x4 rotationOnly = view;
    // Drops the camera's translation, so the sky stays centred on the viewer however far the
    // camera travels.
    rotationOnly.m[3][0] = rotationOnly.m[3][1] = rotationOnly.m[3][2] = 0;
    const Matrix4x4 viewRotationProjection = projection * rotationOnly;
    const SkyColors colors = SkyColorsNow();
    state.Cull(false);
    state.Blend(0);
    state.DepthWrite(false);
    // The sky lies at the same depth the buffer was cleared to, so the strict test used for the
    // world would reject it everywhere.
    glDepthFunc(GL_LEQUAL);

    // Stays 0 when there is no textured ring, and the gradient then starts at the horizon.
    float bandTop = 0;  // sine of the textured band's top elevation
    const gl::GpuMesh* g = meshes.Get(ringMesh);
    if (m && m->texture && !m->texture->Empty() && g) {
      // The unit ring reaches the texture's top elevation.
      const float topDegrees = Mathf::Clamp(m->GetFloat(Sky::kTextureTop, 45), 1.f, 85.f);
      // The ring has radius 1, so its top edge sits at the tangent of the elevation. At 45 degrees
      // the height is 1 and bandTop is 0.707. The clamp to 85 degrees keeps the tangent from
      // running off towards infinity.
      const float topHeight = std::tan(topDegrees * Mathf::Deg2Rad);
      bandTop = std::sin(topDegrees * Mathf::Deg2Rad);
      const Matrix4x4 ringMatrix = viewRotationProjection * Matrix4x4::TRS({}, {}, {1, topHeight, 1});
      state.UseProgram(ring.program.Id());
      glUniformMatrix4fv(ring.viewRotationProjection, 1, GL_FALSE, &ringMatrix.m[0][0]);
      // Degrees become turns: 90 is sent as 0.25.
      glUniform1f(ring.rotation, m->GetFloat(Sky::kRotation, 0) / 360.f);
      glUniform4f(ring.tint, m->color.r, m->color.g, m->color.b, m->color.a);
      glUniform1f(ring.topHeight, topHeight);
      glUniform3f(ring.skyColor, colors.top.r, colors.top.g, colors.top.b);
      glUniform3f(ring.horizonColor, colors.horizon.r, colors.horizon.g, colors.horizon.b);
      state.Texture(textures.Get(m->texture), repeatSampler);
      glBindVertexArray(g->vao);
      glDrawElements(GL_TRIANGLES, g->indexCount, g->indexType, nullptr);
      stats->drawCalls++;
      stats->triangles += g->indexCount / 3;
    }

    const gl::GpuMesh* dome = meshes.Get(domeMesh);
    if (!dome) return;
    state.UseProgram(sky.program.Id());
    glUniformMatrix4fv(sky.viewRotationProjection, 1, GL_FALSE, &viewRotationProjection.m[0][0]);
    glUniform3f(sky.skyColor, colors.top.r, colors.top.g, colors.top.b);
    glUniform3f(sky.horizonColor, colors.horizon.r, colors.horizon.g, colors.horizon.b);
    glUniform3f(sky.groundColor, colors.ground.r, colors.ground.g, colors.ground.b);
    glBindVertexArray(dome->vao);
    // Above the band up to the zenith; below the horizon down to where the gradient reaches the ground
    // colour.
    for (const auto& [low, high] : {std::pair{bandTop, 1.f}, std::pair{-1.f / 6, 0.f}}) {
      // The same mesh is drawn twice with another range of sines. With a ring up to 45 degrees the
      // first pass covers 0.707 to 1; the second goes down to -1/6, about 9.6 degrees below the
      // horizon.
      glUniform2f(sky.elevation, low, high);
      glDrawElements(GL_TRIANGLES, dome->indexCount, dome->indexType, nullptr);
      stats->drawCalls++;
      stats->triangles += dome->indexCount / 3;
    }
    glDepthFunc(GL_LESS);
  }

  // Corners run round the quad from the uvMin corner to uvMax and back. Vertices and indices only
  // pile up here until FlushSprites draws them, so everything added between two flushes shares a
  // material.
  void AddSpriteQuad(const Vector3 corners[4], Vector3 normal, Color color, Vector2 uvMin, Vector2 uvMax) {
    const uint32_t base = static_cast<uint32_t>(spriteVertices.size());
    const Vector2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) spriteVertices.push_back(gl::PackVertex(corners[i], normal, color, uvs[i]));
    // Two triangles on the diagonal from corner 0 to corner 2. The second quad has base 4 and adds
    // 4 5 6 and 4 6 7.
    spriteIndices.insert(spriteIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

  // Streams the collected world-space quads and draws them with one material.
  void FlushSprites(const Material& material) {
    if (spriteIndices.empty()) return;
    UseMaterial(material);
    // Has to follow UseMaterial, which sets culling from the material: sprites are visible from
    // both sides whatever it says.
    state.Cull(false);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteVertices.size() * sizeof(gl::Vertex)),
                 spriteVertices.data(), GL_STREAM_DRAW);
    // The index buffer binding is part of the bound vertex array, so the sprite array is bound
    // before this.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteIndices.size() * sizeof(uint32_t)),
                 spriteIndices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(spriteIndices.size()), GL_UNSIGNED_INT, nullptr);
    stats->drawCalls++;
    stats->triangles += static_cast<int>(spriteIndices.size() / 3);
    // Emptied after the draw, so the next caller starts a batch of its own and not one that
    // repeats these quads.
    spriteVertices.clear();
    spriteIndices.clear();
  }

  // Works from the lists Gather left, so a part that was culled casts no shadow even if its shadow
  // would have been in view.
  void DrawBlobShadows() {
    static const MaterialRef material = BlobShadow::MakeMaterial(1);
    const float ground = RenderSettings::blobShadowHeight;
    auto add = [&](const DrawItem& item) {
      if (!item.renderer->castBlobShadow) return;
      // How far the object's underside is above the shadow plane.
      const float height = item.bounds.min.y - ground;
      if (height < -0.5f) return;  // under the ground: nothing to cast on
      // The shadow fades and spreads as its object rises.
      const float h = std::max(height, 0.f);
      // Full strength on the ground, half at a height of 2.5, gone at 5.
      const float alpha = RenderSettings::blobShadowStrength * Mathf::Clamp01(1 - h / 5);
      if (alpha <= 0.01f) return;
      const Vector3 size = item.bounds.Size(), c = item.bounds.Center();
      // Half the quad's side, from the wider of the two ground dimensions: an object 2 wide gets
      // 1.2 on the ground and 1.4 at a height of 2.
      const float half = std::max(size.x, size.z) * (0.6f + 0.05f * h);
      // Just above the ground; the polygon offset below does the rest.
      const float y = ground + 0.02f;
      const Vector3 corners[4] = {{c.x - half, y, c.z - half},
                                  {c.x + half, y, c.z - half},
                                  {c.x + half, y, c.z + half},
                                  {c.x - half, y, c.z + half}};
      AddSpriteQuad(corners, Vector3::Up(), {0, 0, 0, alpha}, {0, 0}, {1, 1});
    };
    for (const DrawItem& i : opaque) add(i);
    for (const DrawItem& i : transparent) add(i);
    // Returns before the offset is switched on when nothing casts a shadow.
    if (spriteIndices.empty()) return;
    // Lifted towards the camera so the shadow never fights the ground it lies on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    FlushSprites(*material);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  void DrawBillboards(const Camera& cam, Vector3 camPos) {
    // Quads are spanned by the camera's own axes, so they are parallel to the screen wherever they
    // stand.
    const Vector3 right = cam.transform().Right(), up = cam.transform().Up();
    const Vector3 towardCamera = -cam.transform().Forward();
    struct Source {
      BillboardSource* source;
      float distance;
    };
    std::vector<Source> sources;
    for (BillboardSource* src : BillboardSource::All())
      if (LayerMask::Contains(cam.cullingMask, src->BillboardLayer())) sources.push_back({src, 0});
    if (sources.empty()) return;
    // A first pass collects each source's billboards only to average their distance. Sources are
    // then drawn whole, far to near, so billboards of two overlapping sources are not sorted
    // against each other.
    for (Source& g : sources) {
      billboards.clear();
      g.source->CollectBillboards(billboards);
      float sum = 0;
      for (const Billboard& b : billboards) sum += Vector3::Distance(b.position, camPos);
      // An empty source gets 0 instead of a division by zero, and sorts to the end.
      g.distance = billboards.empty() ? 0 : sum / static_cast<float>(billboards.size());
    }
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.distance > b.distance; });
    for (const Source& g : sources) {
      MaterialRef material = g.source->BillboardMaterial();
      if (!material) continue;
      // The buffer holds the last source of the first pass, so this source's billboards are
      // collected again.
      billboards.clear();
      g.source->CollectBillboards(billboards);
      // Additive light sums to the same result in any order, so only other blends pay for a far to
      // near sort.
      if (material->blend != BlendMode::Additive)
        std::sort(billboards.begin(), billboards.end(), [&](const Billboard& a, const Billboard& b) {
          return Vector3::Distance(a.position, camPos) > Vector3::Distance(b.position, camPos);
        });
      for (const Billboard& b : billboards) {
        // Turns the two camera axes by the billboard's angle and scales them to half its size. At
        // 90 degrees r points along the camera's up and u along its left.
        const float rad = b.rotation * Mathf::Deg2Rad, c = std::cos(rad), s = std::sin(rad);
        const Vector3 r = (right * c + up * s) * (b.size.x * 0.5f);
        const Vector3 u = (up * c - right * s) * (b.size.y * 0.5f);
        const Vector3 corners[4] = {b.position - r - u, b.position + r - u, b.position + r + u,
                                    b.position - r + u};
        AddSpriteQuad(corners, towardCamera, b.color, b.uvMin, b.uvMax);
      }
      stats->billboards += static_cast<int>(billboards.size());
      // Flushed inside the loop: each source has its own material, and drawing it now keeps the
      // order of the sources.
      FlushSprites(*material);
    }
  }

  // Draws one camera from clear to billboards. width and height are those of the scene's target,
  // which may be smaller than the output.
  void DrawCamera(const Camera& cam, int width, int height) {
    // The camera's viewport is given in fractions of the target: 0.5 of a width of 1280 starts at
    // pixel 640.
    const int vx = static_cast<int>(std::lround(cam.viewport.x * static_cast<float>(width)));
    const int vy = static_cast<int>(std::lround(cam.viewport.y * static_cast<float>(height)));
    const int vw = static_cast<int>(std::lround(cam.viewport.width * static_cast<float>(width)));
    const int vh = static_cast<int>(std::lround(cam.viewport.height * static_cast<float>(height)));
    // Nothing to show, and vh is a divisor in the aspect ratio below.
    if (vw <= 0 || vh <= 0) return;
    stats->cameras++;
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport but respects the scissor box. Without it, a camera covering
    // part of the frame would wipe the pictures of those drawn before it.
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    // The depth mask applies to glClear too: with writes off the old depths would survive the
    // clear.
    state.DepthWrite(true);
    switch (cam.clearFlags) {
      case CameraClear::Skybox: {
        // Far below the horizon the sky is its ground colour: the clear puts it there.
        const Color c = SkyColorsNow().ground;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case CameraClear::SolidColor: {
        const Color c = cam.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      // Keeps the colour of earlier cameras, so this one is drawn over them without being hidden
      // by their depth.
      case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
      case CameraClear::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);

    // The aspect ratio is that of the camera's own rectangle, not of the whole target.
    const Matrix4x4 projection = cam.ProjectionMatrix(static_cast<float>(vw) / static_cast<float>(vh));
    const Matrix4x4 view = cam.ViewMatrix();
    viewProjection = projection * view;
    cameraPosition = cam.transform().Position();
    // The uniforms left in both programs belong to the previous camera, so each is sent again at
    // first use.
    frameSetFor[0] = frameSetFor[1] = nullptr;
    lastMaterial = nullptr;
    Gather(cam, FrustumPlanes(viewProjection), cameraPosition);

    // The previous frame's overlay may have left the depth test off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The order matters from here on. Opaque parts lay down depth, the sky fills only what they
    // left open, and shadows, blended parts and billboards then blend over finished colours.
    GroupOpaque();
    DrawGroups(opaque, groups);
    if (cam.clearFlags == CameraClear::Skybox) DrawSky(projection, view);
    DrawBlobShadows();
    std::vector<DrawGroup> blended;
    GroupTransparent(blended);
    DrawGroups(transparent, blended);
    DrawBillboards(cam, cameraPosition);
    // Back to the state an opaque draw expects.
    state.DepthWrite(true);
    state.Blend(0);
  }

  // Tightly packed at 20 bytes; the stride and offsets given to the overlay's vertex array in Init
  // must match this layout.
  struct OverlayGpuVertex {
    float x, y, u, v;
    uint8_t rgba[4];
  };
  std::vector<OverlayGpuVertex> overlayVertices;

  // The overlay's triangles for this frame, made while a software rasteriser is
  // still busy with the scene.
  void PrepareOverlay(int width, int height) {
    // Cleared even when there is no source, so a removed source leaves no overlay behind.
    overlayList.Clear();
    // The source is given the output's size, not the scene's, so the interface keeps its
    // resolution when the scene is scaled down.
    if (overlaySource) overlaySource(overlayList, width, height);
  }

  void DrawOverlay(int width, int height) {
    if (overlayList.Empty()) return;
    std::vector<OverlayGpuVertex>& vertices = overlayVertices;
    vertices.clear();
    vertices.reserve(overlayList.Vertices().size());
    for (const OverlayVertex& v : overlayList.Vertices()) {
      OverlayGpuVertex g{v.position.x, v.position.y, v.uv.x, v.uv.y, {}};
      const float c[4] = {v.color.r, v.color.g, v.color.b, v.color.a};
      // The shader reads these bytes back as 0 to 1.
      for (int i = 0; i < 4; ++i) g.rgba[i] = Mathf::ToByte(c[i]);
      vertices.push_back(g);
    }
    glViewport(0, 0, width, height);
    // List order alone decides what covers what in the overlay.
    glDisable(GL_DEPTH_TEST);
    state.Cull(false);
    state.DepthWrite(false);
    state.Blend(1);
    // Commands may switch between the two programs, and each keeps its own uniforms, so both get
    // the size beforehand.
    for (auto [program, location] :
         {std::pair{&overlay, overlayScreenSize}, {&texturedOverlay, texturedOverlayScreenSize}}) {
      state.UseProgram(program->Id());
      glUniform2f(location, static_cast<float>(width), static_cast<float>(height));
    }
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(OverlayGpuVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(overlayList.Indices().size() * sizeof(uint32_t)),
                 overlayList.Indices().data(), GL_STREAM_DRAW);
    for (const OverlayCommand& c : overlayList.Commands()) {
      if (c.indexCount == 0) continue;
      if (c.clip) {
        glEnable(GL_SCISSOR_TEST);
        // glScissor takes whole pixels and rejects negative sizes. The corner is rounded down and
        // the size up: x 10.5 with width 20.2 becomes 10 and 21. OverlayRaster::Prepare rounds the
        // same way, so both paths clip alike.
        glScissor(static_cast<GLint>(std::floor(c.clip->x)), static_cast<GLint>(std::floor(c.clip->y)),
                  static_cast<GLsizei>(std::ceil(std::max(0.f, c.clip->width))),
                  static_cast<GLsizei>(std::ceil(std::max(0.f, c.clip->height))));
      } else {
        // The clip of an earlier command must not carry over to this one.
        glDisable(GL_SCISSOR_TEST);
      }
      // Plain colour needs no texture read, the dearest part of a software-drawn
      // pixel. Pictures are read unscaled, so without mipmaps.
      if (c.texture && !c.texture->Empty()) {
        state.UseProgram(texturedOverlay.Id());
        state.Texture(textures.Get(c.texture, false), clampSampler);
      } else {
        state.UseProgram(overlay.Id());
      }
      // The last argument is a byte offset into the bound index buffer, not a pointer: firstIndex
      // 6 means byte 24.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
      stats->drawCalls++;
      stats->overlayTriangles += static_cast<int>(c.indexCount / 3);
    }
    // A scissor box left on would also cut off later draws.
    glDisable(GL_SCISSOR_TEST);
    state.Blend(0);
    state.DepthWrite(true);
  }
};

// Makes no GL calls; those wait for Init. Impl counts straight into stats_ through the pointer.
Renderer::Renderer() : impl_(std::make_unique<Impl>()) { impl_->stats = &stats_; }
// Defined here because destroying impl_ needs the complete Impl.
Renderer::~Renderer() = default;

std::string Renderer::DriverDescription() const {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // GL returns null strings when no context is current; those show as question marks.
  return std::string(version ? version : "?") + " | " + (renderer ? renderer : "?");
}

// Builds every program, mesh, buffer and sampler that does not depend on the frame's size. It
// needs a current context, and a call after success does nothing.
bool Renderer::Init(std::string& error) {
  Impl& d = *impl_;
  if (d.ready) return true;
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  d.software = SoftwareFrame::ForDriver(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  if (!version) {
    error = "no OpenGL context is current";
    return false;
  }
  int major = 0;
  // Accepts a string such as "OpenGL ES 3.2". A desktop version string lacks the prefix, so
  // nothing is read and it is refused as well.
  if (std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
    error = std::string("OpenGL ES 3.0 is needed, the context is '") + version + "'";
    return false;
  }
  // Stops at the first program that fails, so error describes that one.
  if (!d.plain.Build("world", "", error) ||
      !d.textured.Build("textured world", "#define TEXTURED 1\n", error) ||
      !d.sky.program.Build("sky", gl::kSkyVertex, gl::kSkyFragment, "", error) ||
      !d.ring.program.Build("sky ring", gl::kSkyRingVertex, gl::kSkyRingFragment, "", error) ||
      !d.overlay.Build("overlay", gl::kOverlayVertex, gl::kOverlayFragment, "", error) ||
      !d.texturedOverlay.Build("textured overlay", gl::kOverlayVertex, gl::kOverlayFragment,
                               "#define TEXTURED 1\n", error) ||
      !d.present.Build("present", gl::kPresentVertex, gl::kPresentFragment, "", error))
    return false;
  d.sky.viewRotationProjection = d.sky.program.Uniform("uViewRotationProjection");
  d.sky.elevation = d.sky.program.Uniform("uElevation");
  d.sky.skyColor = d.sky.program.Uniform("uSkyColor");
  d.sky.horizonColor = d.sky.program.Uniform("uHorizonColor");
  d.sky.groundColor = d.sky.program.Uniform("uGroundColor");
  d.ring.viewRotationProjection = d.ring.program.Uniform("uViewRotationProjection");
  d.ring.rotation = d.ring.program.Uniform("uRotation");
  d.ring.tint = d.ring.program.Uniform("uTint");
  d.ring.topHeight = d.ring.program.Uniform("uTopHeight");
  d.ring.skyColor = d.ring.program.Uniform("uSkyColor");
  d.ring.horizonColor = d.ring.program.Uniform("uHorizonColor");
  // As with the world programs, the sampler uniform is set while its program is in use.
  glUseProgram(d.ring.program.Id());
  glUniform1i(d.ring.program.Uniform("uTexture"), 0);
  d.overlayScreenSize = d.overlay.Uniform("uScreenSize");
  d.texturedOverlayScreenSize = d.texturedOverlay.Uniform("uScreenSize");
  glUseProgram(d.texturedOverlay.Id());
  glUniform1i(d.texturedOverlay.Uniform("uTexture"), 0);
  glUseProgram(d.present.Id());
  glUniform1i(d.present.Uniform("uScene"), 0);
  glUseProgram(0);

  // Mipmaps without blending between levels: nearly all of the look for a
  // fraction of the per-pixel cost.
  glGenSamplers(1, &d.repeatSampler);
  glSamplerParameteri(d.repeatSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(d.repeatSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(d.repeatSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(d.repeatSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glGenSamplers(1, &d.clampSampler);
  // Reads the base level only, which suits the scene's single-level texture and the overlay
  // pictures, fetched without mipmaps.
  glSamplerParameteri(d.clampSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(d.clampSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(d.clampSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(d.clampSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // The sky's texture ring: an open cylinder of radius 1 from the horizon (y 0) to
  // y 1, the texture wrapped twice around it; rows on the way up carry the
  // gradient under the texture.
  d.ringMesh = std::make_shared<Mesh>();
  // 49 columns by 9 rows of vertices. The column at the seam is stored twice, since the texture
  // coordinate is 0 on one side and 2 on the other.
  constexpr int kRingSegments = 48, kRingRows = 8;
  for (int j = 0; j <= kRingRows; ++j)
    for (int i = 0; i <= kRingSegments; ++i) {
      const float a = 2 * Mathf::PI * static_cast<float>(i) / kRingSegments;
      const float y = static_cast<float>(j) / kRingRows;
      d.ringMesh->positions.push_back({std::cos(a), y, std::sin(a)});
      d.ringMesh->uvs.push_back({2 * static_cast<float>(i) / kRingSegments, y});
    }
  for (uint32_t j = 0; j < kRingRows; ++j)
    for (uint32_t i = 0; i < kRingSegments; ++i) {
      // a and b are neighbours in a row, e and c the ones above them. A row holds 49 vertices, so
      // the first cell uses 0, 1, 49 and 50, split into the triangles a b c and a c e.
      const uint32_t a = j * (kRingSegments + 1) + i, b = a + 1, e = a + kRingSegments + 1, c = e + 1;
      d.ringMesh->indices.insert(d.ringMesh->indices.end(), {a, b, c, a, c, e});
    }
  d.ringMesh->MarkChanged();
  // The gradient's bands: rings around the camera at heights 0 to 1 of the
  // band's range, whose sine of elevation the shader spreads them over.
  d.domeMesh = std::make_shared<Mesh>();
  constexpr int kDomeRows = 8;
  for (int j = 0; j <= kDomeRows; ++j)
    for (int i = 0; i <= kRingSegments; ++i) {
      const float a = 2 * Mathf::PI * static_cast<float>(i) / kRingSegments;
      // The same grid as the ring, without texture coordinates, as the gradient reads no texture.
      d.domeMesh->positions.push_back({std::cos(a), static_cast<float>(j) / kDomeRows, std::sin(a)});
    }
  for (uint32_t j = 0; j < kDomeRows; ++j)
    for (uint32_t i = 0; i < kRingSegments; ++i) {
      const uint32_t a = j * (kRingSegments + 1) + i, b = a + 1, e = a + kRingSegments + 1, c = e + 1;
      d.domeMesh->indices.insert(d.domeMesh->indices.end(), {a, b, c, a, c, e});
    }
  d.domeMesh->MarkChanged();
  glGenBuffers(1, &d.instanceVbo);
  glGenBuffers(1, &d.identityVbo);
  const Instance identity = MakeInstance(Matrix4x4::Identity());
  glBindBuffer(GL_ARRAY_BUFFER, d.identityVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof identity, &identity, GL_STATIC_DRAW);

  glGenVertexArrays(1, &d.spriteVao);
  glGenBuffers(1, &d.spriteVbo);
  glGenBuffers(1, &d.spriteIbo);
  // While this array is bound it records the attribute pointers and the index buffer, so
  // FlushSprites only has to bind it and refill the buffers.
  glBindVertexArray(d.spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, d.spriteVbo);
  gl::DescribeVertex();
  // Sprites are already in world space: a plain draw reads instance 0, the identity.
  Impl::BindInstances(d.identityVbo, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.spriteIbo);

  glGenVertexArrays(1, &d.overlayVao);
  glGenBuffers(1, &d.overlayVbo);
  glGenBuffers(1, &d.overlayIbo);
  glBindVertexArray(d.overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, d.overlayVbo);
  // Four floats and four colour bytes, the 20 bytes of OverlayGpuVertex.
  const GLsizei stride = 4 * sizeof(float) + 4;
  glEnableVertexAttribArray(gl::kPosition);
  glVertexAttribPointer(gl::kPosition, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(gl::kUv);
  glVertexAttribPointer(gl::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(gl::kColor);
  // The colour follows the four floats at byte 16; GL_TRUE maps 0..255 to 0..1.
  glVertexAttribPointer(gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(4 * sizeof(float)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.overlayIbo);

  // The corners of clip space in strip order: bottom left, bottom right, top left, top right. The
  // two triangles cover the whole viewport.
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenVertexArrays(1, &d.presentVao);
  glGenBuffers(1, &d.presentVbo);
  glBindVertexArray(d.presentVao);
  glBindBuffer(GL_ARRAY_BUFFER, d.presentVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(gl::kPosition);
  glVertexAttribPointer(gl::kPosition, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // Unbound so that an index buffer bound later is not recorded in the present array.
  glBindVertexArray(0);
  d.ready = true;
  return true;
}

// Creates the target only when there is none or its size changes, so it can be called before every
// frame at little cost.
bool Renderer::UseOffscreen(int width, int height, std::string& error) {
  Impl& d = *impl_;
  if (width <= 0 || height <= 0) {
    error = "an offscreen target needs a positive size, not " + std::to_string(width) + " x " +
            std::to_string(height);
    return false;
  }
  if (!d.fbo || d.offscreenWidth != width || d.offscreenHeight != height) {
    d.DeleteOffscreen();
    if (d.software) d.software->Drop();
    glGenFramebuffers(1, &d.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
    glGenTextures(1, &d.colorTexture);
    glBindTexture(GL_TEXTURE_2D, d.colorTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, d.colorTexture, 0);
    glGenRenderbuffers(1, &d.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, d.depthBuffer);
    // No stencil: nothing uses it, and software rasterisers pay for it on every clear.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, d.depthBuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "0x%04x", status);
      error = std::string("the offscreen target is incomplete (status ") + buf + ")";
      d.DeleteOffscreen();
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
    d.offscreenWidth = width;
    d.offscreenHeight = height;
  }
  // Only switches where the next Render goes; nothing is drawn here.
  d.offscreen = true;
  return true;
}

// The offscreen target is kept, so going back to it at the same size costs nothing.
void Renderer::UseWindow() { impl_->offscreen = false; }

// Out-of-range values are clamped, so a negative scale becomes 0, which means automatic.
void Renderer::SetRenderScale(float scale) { impl_->requestedScale = Mathf::Clamp(scale, 0.f, 1.f); }

float Renderer::RenderScale(int width, int height) const {
  const Impl& d = *impl_;
  // An explicit scale wins. Otherwise a software rasteriser gets one chosen from the output size,
  // and other drivers draw at full size.
  if (d.requestedScale > 0) return d.requestedScale;
  return d.software ? SoftwareFrame::SceneScale(width, height) : 1.f;
}

// Draws one frame into the window or the offscreen target. With an offscreen target the arguments
// are replaced by its own size.
void Renderer::Render(int width, int height) {
  Impl& d = *impl_;
  // Reset before the early returns, so a frame that was not drawn reports zeros rather than old
  // counts.
  stats_ = {};
  if (!d.ready) return;
  const GLuint output = d.offscreen ? d.fbo : 0;
  if (d.offscreen) {
    width = d.offscreenWidth;
    height = d.offscreenHeight;
  }
  if (width <= 0 || height <= 0) return;
  // The texture cache only keeps a running total; the difference at the end is this frame's share.
  const uint64_t rowsBefore = d.textures.RowsUploaded();
  const std::vector<Camera*> cameras = Camera::AllByDepth();
  const float scale = RenderScale(width, height);
  // Rounded, but never below one pixel: 1280 at 0.5 gives 640, and a tiny output still gets a
  // valid target.
  int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  // Without a camera there is only a clear to draw: cheaper at full size than stretched.
  const bool scaled = !cameras.empty() && (sceneWidth < width || sceneHeight < height) &&
                      d.SceneTarget(sceneWidth, sceneHeight);
  // Reached also when the smaller target could not be made; the scene then goes straight into the
  // output.
  if (!scaled) {
    sceneWidth = width;
    sceneHeight = height;
  }
  stats_.sceneWidth = sceneWidth;
  stats_.sceneHeight = sceneHeight;
  // An offscreen frame with a stretched scene is put together on the CPU, the
  // next frame on; any other frame draws into the output itself.
  const bool deferred = scaled && d.software && output != 0;
  if (!deferred && d.software) d.software->DrawnDirectly(output != 0);
  glBindFramebuffer(GL_FRAMEBUFFER, scaled ? d.sceneFbo : output);
  d.lastWidth = width;
  d.lastHeight = height;
  ++d.frame;
  // Comes before the frame's first state call and after SceneTarget and UseOffscreen, which bind
  // textures and framebuffers without going through state.
  d.state.Reset();
  // Outward faces run clockwise on screen (see Mesh::indices).
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  if (cameras.empty()) {
    // Said once in the renderer's life, not on every frame.
    if (!d.warnedNoCamera) Log::Warn("renderer: no enabled camera; the frame is black");
    d.warnedNoCamera = true;
    glViewport(0, 0, sceneWidth, sceneHeight);
    glClearColor(0, 0, 0, 1);
    d.state.DepthWrite(true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Later cameras draw over earlier ones, in the order AllByDepth returned.
  for (const Camera* cam : cameras) d.DrawCamera(*cam, sceneWidth, sceneHeight);
  // While the rasteriser works on this scene: the last frame is finished and
  // this one's overlay made (and drawn into the software layer).
  if (d.software) d.software->SceneSubmitted();
  d.PrepareOverlay(width, height);
  if (deferred) {
    stats_.overlayTriangles +=
        d.software->Queue(d.overlayList, d.sceneFbo, d.sceneWidth, d.sceneHeight, width, height);
  } else {
    // The scene is stretched first and the overlay drawn on top at full size, so text is not
    // blurred with it.
    if (scaled) d.Present(output, width, height);
    d.DrawOverlay(width, height);
  }
  glBindVertexArray(0);
  stats_.textureRows = static_cast<int>(d.textures.RowsUploaded() - rowsBefore);
  // The caches are collected only every 240 frames, and after this frame's draws are done with
  // them.
  if (d.frame % 240 == 0) {
    d.meshes.Collect();
    d.textures.Collect();
  }
}

// Returns the last rendered frame with its top row first, or an empty picture if there is none.
Picture Renderer::Capture() {
  Impl& d = *impl_;
  Picture p;
  p.name = "Frame";
  if (!d.ready || d.lastWidth <= 0 || d.lastHeight <= 0) return p;
  // A deferred frame may still be waiting to be put together, so it is completed before its pixels
  // are read.
  if (d.software) d.software->Complete();
  p.width = d.lastWidth;
  p.height = d.lastHeight;
  const size_t row = static_cast<size_t>(p.width) * 4;
  const size_t bytes = row * static_cast<size_t>(p.height);
  std::vector<uint8_t> readBack;
  // The software path may already hold the frame in memory; when it returns null, the pixels are
  // read back through GL.
  const uint8_t* bottomUp = d.offscreen && d.software ? d.software->Frame(p.width, p.height) : nullptr;
  if (!bottomUp) {
    readBack.resize(bytes);
    glBindFramebuffer(GL_FRAMEBUFFER, d.offscreen ? d.fbo : 0);
    // Rows are read without padding, so row y starts at exactly y * row bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, p.width, p.height, GL_RGBA, GL_UNSIGNED_BYTE, readBack.data());
    bottomUp = readBack.data();
  }
  p.rgba.resize(bytes);
  // GL stores the bottom row first and Picture the top row. In a frame 4 high, row 0 is copied
  // from row 3.
  for (int y = 0; y < p.height; ++y)
    std::memcpy(&p.rgba[static_cast<size_t>(y) * row], bottomUp + static_cast<size_t>(p.height - 1 - y) * row,
                row);
  // A frame is opaque whatever blending left in the alpha channel.
  for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
  return p;
}

void Renderer::Finish() {
  // Completed first, so that glFinish also waits for whatever GL work that caused.
  if (impl_->software) impl_->software->Complete();
  glFinish();
}

// Takes effect when the next frame's overlay is made; an empty function turns the overlay off.
void Renderer::SetOverlaySource(std::function<void(OverlayDrawList&, int, int)> source) {
  impl_->overlaySource = std::move(source);
}

}  // namespace zk

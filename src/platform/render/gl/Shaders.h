#pragma once
// GLSL ES 3.00 sources of the renderer's programs, without their #version
// line (Program::Build adds it, with any #defines of a variant).

namespace zk::gl {

/// Lit, fogged, curved world geometry (meshes, blob shadows, billboards).
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
/// The sky gradient in bands of elevation, and the ring that carries its texture.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSkyRingVertex;
extern const char* const kSkyRingFragment;
/// Flat interface triangles in pixels (TEXTURED reads a picture).
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

/// The scene, drawn small, stretched over the whole frame.
extern const char* const kPresentVertex;
extern const char* const kPresentFragment;

/// Vertex attribute slots shared by every program.
enum Attribute { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kModel = 4, kNormalMatrix = 8 };

}  // namespace zk::gl

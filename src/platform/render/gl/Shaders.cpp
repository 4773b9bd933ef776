/*
 * Holds the GLSL sources for the world, the sky, the overlay and the final copy of the frame, as
 * vertex and fragment pairs. They carry no version line, because Program::Build puts it and the
 * defines in front. Attribute locations are fixed in the text and must match the vertex arrays.
 * The world's vertex stage bends the position first, so fog and rim use the bent place: with a
 * bend of 2, a bias of 10 and a point 60 past the pivot, the shift is 2 * 50 * 50 * 0.001 = 5
 * units.
 */
#include "platform/render/gl/Shaders.h"

namespace zk::gl {

// Lighting and fog are worked out per vertex: the world is made of flat,
// brightly coloured pieces, and software rasterisers (CI, low-end phones) are
// bound by per-pixel work. Each draw is instanced: the placement comes per
// instance, so renderers sharing a mesh and a material draw in one call.
const char* const kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;         // per instance, locations 4-7
layout(location = 8) in mat3 aNormalMatrix;  // per instance, locations 8-10

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uCurve;      // horizontal bend, vertical bend, horizontal bias, vertical bias
uniform vec3 uPivot;
uniform float uCurved;    // 1 follows the bend, 0 stays straight
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;     // the ambient light, or the middle of the hemisphere's sky and ground light
uniform vec3 uHemisphere;  // half of sky minus ground light: zero without a hemisphere light
uniform vec3 uRim;
uniform float uUnlit;
uniform vec3 uFog;        // end, 1 / (end - start), enabled
uniform vec3 uFogColor;
uniform vec4 uColor;
uniform vec4 uTextureTransform;  // scale xy, offset zw

#ifdef TEXTURED
out vec4 vColor;   // lit colour, already faded by the fog's share
out vec3 vFogAdd;  // the fog colour's share
out vec2 vUv;
#else
// Without a texture the fog's share is added here: a sum interpolates as its
// parts do, and every value handed to the rasteriser costs it per triangle and pixel.
out vec4 vColor;
#endif

void main() {
  vec3 p = (aModel * vec4(aPosition, 1.0)).xyz;
  float d = p.z - uPivot.z;
  float dx = max(d - uCurve.z, 0.0);
  float dy = max(d - uCurve.w, 0.0);
  p.xy += uCurved * vec2(uCurve.x * dx * dx, uCurve.y * dy * dy) * 0.001;
  gl_Position = uViewProjection * vec4(p, 1.0);

  vec3 n = normalize(aNormalMatrix * aNormal);
  // One inverse square root gives the distance (for the fog) and the view's direction (for the rim).
  vec3 toCamera = uCameraPosition - p;
  float square = max(dot(toCamera, toCamera), 1e-6);
  float inverse = inversesqrt(square);
  float dist = square * inverse;
  // Rim: strongest where the surface turns edge-on to the view, none on faces turned up.
  float edge = 1.0 - max(dot(n, toCamera) * inverse, 0.0);
  vec3 light = uAmbient + uHemisphere * n.y + uLightColor * max(dot(n, -uLightDirection), 0.0) +
               uRim * (edge * edge * (1.0 - max(n.y, 0.0)));
  light = mix(light, vec3(1.0), uUnlit);
  float clear = mix(1.0, clamp((uFog.x - dist) * uFog.y, 0.0, 1.0), uFog.z);
  // Fog as colour * clear + fogColor * (1 - clear): a texture multiplies only the first part.
  vColor = vec4(aColor.rgb * uColor.rgb * light * clear, aColor.a * uColor.a);
#ifdef TEXTURED
  vFogAdd = uFogColor * (1.0 - clear);
  vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
#else
  vColor.rgb += uFogColor * (1.0 - clear);
#endif
}
)";

// Adds the fog after the texture, so a fully fogged surface shows the plain fog colour whatever
// its texel. With lit colour 0.8, texel 0.5, fog 0.6 and clear 0.25, vColor is 0.2 and the result
// 0.2 * 0.5 + 0.45 = 0.55, the same as fogging the textured 0.4. Fog leaves alpha alone.
const char* const kWorldFragment = R"(
precision mediump float;
in vec4 vColor;
#ifdef TEXTURED
in vec3 vFogAdd;
in vec2 vUv;
uniform sampler2D uTexture;
#endif
out vec4 outColor;
void main() {
#ifdef TEXTURED
  vec4 t = texture(uTexture, vUv);
  outColor = vec4(vColor.rgb * t.rgb + vFogAdd, vColor.a * t.a);
#else
  outColor = vColor;
#endif
}
)";

// The sky's gradient: bands of elevation around the camera on the far plane,
// the colour worked out per vertex (it varies slowly, and a software rasteriser
// pays dearly for any per-pixel work); the texture's ring carries the gradient
// under the texture the same way and mixes the two without blending.
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;  // cosine and sine of the azimuth in x and z, the band's share in y
uniform mat4 uViewRotationProjection;
uniform vec2 uElevation;  // sines of the band's lowest and highest elevation
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
out vec3 vColor;
void main() {
  float e = mix(uElevation.x, uElevation.y, aPosition.y);
  float c = sqrt(max(1.0 - e * e, 0.0));
  gl_Position = (uViewRotationProjection * vec4(aPosition.x * c, e, aPosition.z * c, 1.0)).xyww;
  // Smooth at the horizon from above; down to the ground colour within a sixth below it.
  vColor = e >= 0.0 ? mix(uHorizonColor, uSkyColor, e * (2.0 - e))
                    : mix(uHorizonColor, uGroundColor, min(-e * 6.0, 1.0));
}
)";

// The vertex stage above sets z to w, which is depth 1, so a depth test against a buffer cleared
// to 1 must accept equal values. Its gradient rises quickly from the horizon: at e = 0.5 the sky's
// share is 0.5 * 1.5 = 0.75, and at e = -0.1 the ground's share is 0.6.
const char* const kSkyFragment = R"(
precision mediump float;
in vec3 vColor;
out vec4 outColor;
void main() { outColor = vec4(vColor, 1.0); }
)";

// Uses the same curve as kSkyVertex, so the two gradients meet without a seam: h = 0.75 gives e =
// 0.75 / 1.25 = 0.6 and a sky share of 0.84. It has no ground branch, so h must not be negative.
// The rotation is added to u, which can then pass 1 and needs a texture that repeats sideways.
const char* const kSkyRingVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewRotationProjection;
uniform float uRotation;   // turns
uniform float uTopHeight;  // height of the ring's top over its radius
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec2 vUv;
out vec3 vGradient;
void main() {
  vec4 clip = uViewRotationProjection * vec4(aPosition, 1.0);
  gl_Position = clip.xyww;  // on the far plane, behind everything
  vUv = vec2(aUv.x + uRotation, aUv.y);
  float h = aPosition.y * uTopHeight;
  float e = h / sqrt(1.0 + h * h);  // the sine of the elevation, as the gradient takes it
  vGradient = mix(uHorizonColor, uSkyColor, e * (2.0 - e));
}
)";

// The tint scales the texture's alpha too, and that alpha picks between gradient and picture:
// gradient 0.8, texture 0.4 and alpha 0.25 give 0.7. The result is opaque and replaces what the
// gradient pass drew, so a change to one gradient has to be made in both.
const char* const kSkyRingFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uTint;
in vec2 vUv;
in vec3 vGradient;
out vec4 outColor;
void main() {
  vec4 t = texture(uTexture, vUv) * uTint;
  outColor = vec4(mix(vGradient, t.rgb, t.a), 1.0);
}
)";

// Positions are pixels from the bottom-left corner: on a 540 x 960 screen (135, 720) becomes
// (-0.5, 0.5). All vertices share one depth, so depth cannot sort overlapping quads; their drawing
// order matters.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform vec2 uScreenSize;
out vec4 vColor;
out vec2 vUv;
void main() {
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
  vColor = aColor;
  vUv = aUv;
}
)";

// Colour is not multiplied by alpha here, which leaves that to the blending. Without TEXTURED the
// vertex stage still passes vUv, and it goes unread.
const char* const kOverlayFragment = R"(
precision mediump float;
in vec4 vColor;
in vec2 vUv;
out vec4 outColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
void main() { outColor = vColor * texture(uTexture, vUv); }
#else
void main() { outColor = vColor; }
#endif
)";

// One bilinear read per frame pixel; the quad's corners are the view's corners.
const char* const kPresentVertex = R"(
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  vUv = aPosition * 0.5 + 0.5;
}
)";

// Copies the scene's alpha along with its colour. The bilinear filtering comes from the texture's
// or sampler's settings, not from this code. The corners -1 and 1 arrive as 0 and 1, so the whole
// scene texture fills the view whatever the two sizes are.
const char* const kPresentFragment = R"(
precision mediump float;
uniform sampler2D uScene;
in vec2 vUv;
out vec4 outColor;
void main() { outColor = texture(uScene, vUv); }
)";

}  // namespace zk::gl

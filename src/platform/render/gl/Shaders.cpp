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
uniform vec3 uAmbient;
uniform float uUnlit;
uniform vec3 uFog;        // start, end, enabled
uniform vec4 uColor;
uniform vec4 uTextureTransform;  // scale xy, offset zw

out vec4 vColor;
out float vFog;
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
  vec3 p = (aModel * vec4(aPosition, 1.0)).xyz;
  float d = p.z - uPivot.z;
  float dx = max(d - uCurve.z, 0.0);
  float dy = max(d - uCurve.w, 0.0);
  p.xy += uCurved * vec2(uCurve.x * dx * dx, uCurve.y * dy * dy) * 0.001;
  gl_Position = uViewProjection * vec4(p, 1.0);

  vec3 n = normalize(aNormalMatrix * aNormal);
  vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
  light = mix(light, vec3(1.0), uUnlit);
  vColor = vec4(aColor.rgb * uColor.rgb * light, aColor.a * uColor.a);
  float dist = length(p - uCameraPosition);
  vFog = mix(1.0, clamp((uFog.y - dist) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0), uFog.z);
#ifdef TEXTURED
  vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
#endif
}
)";

const char* const kWorldFragment = R"(
precision mediump float;
uniform vec3 uFogColor;
in vec4 vColor;
in float vFog;
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
out vec4 outColor;
void main() {
#ifdef TEXTURED
  vec4 c = vColor * texture(uTexture, vUv);
#else
  vec4 c = vColor;
#endif
  outColor = vec4(mix(uFogColor, c.rgb, vFog), c.a);
}
)";

// The sky is drawn after the opaque world, on the far plane, so only pixels
// that show sky pay for it: first the gradient, one triangle over the whole
// view (the view ray of each corner is interpolated unnormalised: it is linear
// across the screen); then the texture on a ring around the camera, blended
// over it. Software rasterisers pay dearly for texture reads and for angle
// functions per pixel, and the ring needs neither beyond one read.
const char* const kSkyVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform mat4 uInverseViewRotationProjection;
out vec3 vRay;
void main() {
  gl_Position = vec4(aPosition, 1.0, 1.0);
  vec4 far = uInverseViewRotationProjection * vec4(aPosition, 1.0, 1.0);
  vRay = far.xyz * sign(far.w);
}
)";

const char* const kSkyFragment = R"(
precision highp float;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
in vec3 vRay;
out vec4 outColor;
void main() {
  vec3 d = normalize(vRay);
  float e = d.y;
  vec3 c = e >= 0.0 ? mix(uHorizonColor, uSkyColor, sqrt(e)) : mix(uHorizonColor, uGroundColor, min(-e * 6.0, 1.0));
  outColor = vec4(c, 1.0);
}
)";

const char* const kSkyRingVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewRotationProjection;
uniform float uRotation;  // turns
out vec2 vUv;
void main() {
  vec4 clip = uViewRotationProjection * vec4(aPosition, 1.0);
  gl_Position = clip.xyww;  // on the far plane, behind everything
  vUv = vec2(aUv.x + uRotation, aUv.y);
}
)";

const char* const kSkyRingFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uTint;
in vec2 vUv;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * uTint; }
)";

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

const char* const kOverlayFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec4 vColor;
in vec2 vUv;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace zk::gl

/*
 * Implements vector, quaternion, matrix and colour operations together with the scalar helpers
 * they rest on. Quaternions come from angle-axis turns, Euler angles or a look direction, and TRS
 * turns one into a column-major matrix that maps points and vectors. Angles are degrees at the
 * interface and radians only inside. Results depend on the arguments alone, but the damping
 * functions also update a velocity that the caller must keep from one call to the next.
 */
#include "platform/Math.h"

#include <algorithm>
#include <limits>

namespace zk {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 d = target - current;
  float dist = d.Magnitude();
  // The second test matters when maxDelta is negative, which moves away from the target: at
  // distance 0 the division below would be 0 / 0.
  if (dist <= maxDelta || dist < 1e-12f) return target;
  return current + d / dist * maxDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime) {
  return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  // Quaternions hold half the angle: 90 degrees about y gives roughly (0, 0.707, 0, 0.707).
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  // Applied z first, then x, then y: q = qy * qx * qz.
  Quaternion qx = AngleAxis(d.x, {1, 0, 0});
  Quaternion qy = AngleAxis(d.y, {0, 1, 0});
  Quaternion qz = AngleAxis(d.z, {0, 0, 1});
  return qy * qx * qz;
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  // A shorter form of q * v * inverse(q). It holds only for a unit quaternion; any other length
  // distorts the vector.
  Vector3 t = Vector3::Cross(u, v) * 2.f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosTheta = Dot(a, b);
  // q and -q are the same rotation, so negating b when the dot product is negative makes the blend
  // take the shorter way round.
  if (cosTheta < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // For nearly equal rotations sin(theta) approaches 0 and the weights below would divide by it,
  // so a normalised linear blend is used.
  if (cosTheta > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(cosTheta);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() < 1e-12f) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  // Looking straight along up leaves no cross product. With the default up, the x axis is still
  // perpendicular: forward (0, 1, 0) then gets u = (0, 0, -1).
  if (r.SqrMagnitude() < 1e-12f) r = {1, 0, 0};
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix columns r, u, f to quaternion.
  float trace = r.x + u.y + f.z;
  Quaternion q;
  // In each branch s is four times the component found without a division. Branching on the trace
  // and then the largest diagonal term keeps s well away from 0. For the identity, the trace is 3,
  // s is 4 and w is 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.f + r.x - u.y - f.z) * 2.f;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.f + u.y - r.x - f.z) * 2.f;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.f + f.z - r.x - u.y) * 2.f;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q count as equal, and the cap stops a dot product rounded
  // above 1 from turning acos into NaN.
  float d = std::min(std::fabs(Dot(a, b)), 1.f);
  return 2.f * std::acos(d) * Mathf::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of q = qy * qx * qz.
  float sinX = 2.f * (w * x - y * z);
  Vector3 e;
  // From about 89.7 degrees of pitch, y and z turn about almost the same axis and cannot be told
  // apart, so z is set to 0 and y carries the whole turn. This also keeps asin below within its
  // domain.
  if (std::fabs(sinX) >= 0.99999f) {
    e.x = std::copysign(90.f, sinX);
    e.y = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * Mathf::Rad2Deg;
    e.z = 0;
  } else {
    e.x = std::asin(sinX) * Mathf::Rad2Deg;
    e.y = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * Mathf::Rad2Deg;
    e.z = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  auto wrap = [](float a) {
    a = Mathf::Repeat(a, 360.f);
    // A tiny negative angle such as -0.000001 becomes 360 in Repeat through float rounding; this
    // brings it back to 0.
    return a >= 359.9999f ? 0.f : a;
  };
  return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // Each column is a rotated axis times its own scale, so a point is scaled first, then rotated,
  // then moved. The formulas expect a unit quaternion.
  r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[0][1] = (2 * (xy + wz)) * s.x;
  r.m[0][2] = (2 * (xz - wy)) * s.x;
  r.m[0][3] = 0;
  r.m[1][0] = (2 * (xy - wz)) * s.y;
  r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
  r.m[1][2] = (2 * (yz + wx)) * s.y;
  r.m[1][3] = 0;
  r.m[2][0] = (2 * (xz + wy)) * s.z;
  r.m[2][1] = (2 * (yz - wx)) * s.z;
  r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
  r.m[2][3] = 0;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  r.m[3][3] = 1;
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      // Row of this times column of o, so the product applies o first and then this.
      for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
      r.m[c][row] = s;
    }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  // The bottom row is ignored and nothing is divided by w, so this suits affine matrices, not
  // projections.
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // Leaves out the translation column, as directions and offsets do not move with the origin.
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Gauss-Jordan on a row-major copy.
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // The left half is the matrix and the right half the identity; the row steps that reduce the
      // left to the identity turn the right into the inverse.
      a[r][c] = m[c][r];
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  for (int col = 0; col < 4; ++col) {
    // Taking the largest remaining entry limits rounding error and copes with a zero on the
    // diagonal, which invertible matrices such as a 90 degree turn have.
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (std::fabs(a[pivot][col]) < 1e-12) return Identity();
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    double inv = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      double f = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.m[c][r] = static_cast<float>(a[r][c + 4]);
  return out;
}

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace Mathf {

// Also works with a above b: (10, 0, 2.5) gives -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

// floor rounds down, so negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.f);
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  if (d > 180.f) d -= 360.f;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // A floor on smoothTime keeps omega finite when the caller passes 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  // A cheap approximation of exp(-x), which stays between 0 and 1 for any non-negative time step.
  float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Never overshoot the target.
  if ((target - current > 0.f) == (out > target)) {
    // Reached when rising past the target or falling to or below it. With out set to target, the
    // velocity becomes 0, so the next call starts at rest.
    out = target;
    velocity = deltaTime > 0 ? (out - target) / deltaTime : 0.f;
  }
  return out;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Moves the target to its nearest equivalent, so 350 heading for 10 aims at 370. The result can
  // therefore leave [0, 360).
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, deltaTime);
}

float Round(float v) {
  float f = std::floor(v);
  float diff = v - f;
  if (diff > 0.5f) return f + 1.f;
  if (diff < 0.5f) return f;
  // Exact halves land here: -2.5 has floor -3, which is odd, so it gives -2. Infinity also gets
  // here, because its diff is NaN, and stays infinite.
  return std::fmod(f, 2.f) == 0.f ? f : f + 1.f;
}

namespace {
// A whole float past the ends of int has no int of its own (casting it is undefined, and
// on our targets gives INT_MIN): the nearest end instead, so a best score at the top of the
// range stays there when it is saved again rather than turning negative. NaN gives 0.
int ToIntSaturated(float whole) {
  if (std::isnan(whole)) return 0;
  // The largest int has no exact float, so the test uses 2^31 with >=. The lower end, -2^31, is
  // exact and fits, hence the strict < below.
  if (whole >= 2147483648.f) return std::numeric_limits<int>::max();
  if (whole < -2147483648.f) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}
}  // namespace

int RoundToInt(float v) { return ToIntSaturated(Round(v)); }
int CeilToInt(float v) { return ToIntSaturated(std::ceil(v)); }
int FloorToInt(float v) { return ToIntSaturated(std::floor(v)); }

bool Approximately(float a, float b) {
  // The tolerance is relative, but never under 0.000008, which applies while both magnitudes are
  // below 8. Around 1000 it is about 0.001.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.f);
}

}  // namespace Mathf
}  // namespace zk

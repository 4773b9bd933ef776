/*
 * Builds a clip key by key and reads a track's value at a given time. The typed builders pack
 * their value into a key's four floats and pass it to Key, which picks the track and inserts the
 * key in time order; events are inserted in time order too. Evaluate searches the keys by halves
 * and FireClipEvents stops at the first event past its range, so both depend on that order.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace zk {

// The time stored in the passed key is overwritten. A key at an already used time goes after the
// earlier one, which makes a jump: with keys at 0, 1, 1 and 2, the value nears the first key at 1,
// then continues from the second.
AnimationClip& AnimationClip::Key(const std::string& path, TrackProperty property, float time, TrackKey key) {
  key.time = time;
  auto it = std::find_if(tracks.begin(), tracks.end(),
                         [&](const AnimationTrack& t) { return t.path == path && t.property == property; });
  if (it == tracks.end()) {
    tracks.push_back({path, property, {}});
    it = tracks.end() - 1;
  }
  auto at = std::upper_bound(it->keys.begin(), it->keys.end(), time,
                             [](float t, const TrackKey& k) { return t < k.time; });
  it->keys.insert(at, key);
  return *this;
}

AnimationClip& AnimationClip::PositionKey(const std::string& path, float time, Vector3 p) {
  return Key(path, TrackProperty::LocalPosition, time, {0, {p.x, p.y, p.z, 0}});
}
AnimationClip& AnimationClip::RotationKey(const std::string& path, float time, Quaternion q) {
  q = q.Normalized();
  return Key(path, TrackProperty::LocalRotation, time, {0, {q.x, q.y, q.z, q.w}});
}
AnimationClip& AnimationClip::EulerKey(const std::string& path, float time, Vector3 d) {
  return Key(path, TrackProperty::LocalEulerAngles, time, {0, {d.x, d.y, d.z, 0}});
}
AnimationClip& AnimationClip::ScaleKey(const std::string& path, float time, Vector3 s) {
  return Key(path, TrackProperty::LocalScale, time, {0, {s.x, s.y, s.z, 0}});
}
AnimationClip& AnimationClip::ColorKey(const std::string& path, float time, Color c) {
  return Key(path, TrackProperty::Color, time, {0, {c.r, c.g, c.b, c.a}});
}
AnimationClip& AnimationClip::AlphaKey(const std::string& path, float time, float a) {
  return Key(path, TrackProperty::Alpha, time, {0, {a, 0, 0, 0}});
}
AnimationClip& AnimationClip::ActiveKey(const std::string& path, float time, bool active) {
  return Key(path, TrackProperty::Active, time, {0, {active ? 1.f : 0.f, 0, 0, 0}});
}

AnimationClip& AnimationClip::Event(float time, std::string method) {
  AnimationEvent e{time, AnimationEventKind::CallMethod, std::move(method)};
  // Events at the same time stay in the order they were added, and fire in that order.
  events.insert(std::upper_bound(events.begin(), events.end(), time,
                                 [](float t, const AnimationEvent& x) { return t < x.time; }),
                std::move(e));
  return *this;
}

AnimationClip& AnimationClip::DeactivateAt(float time) {
  AnimationEvent e{time, AnimationEventKind::Deactivate, {}};
  events.insert(std::upper_bound(events.begin(), events.end(), time,
                                 [](float t, const AnimationEvent& x) { return t < x.time; }),
                std::move(e));
  return *this;
}

TrackKey AnimationClip::Evaluate(const AnimationTrack& track, float time) {
  const auto& keys = track.keys;
  if (keys.empty()) return {};
  // These two returns also guarantee that the search below finds a key that has another before it,
  // so hi and hi - 1 are both valid.
  if (time <= keys.front().time) return keys.front();
  if (time >= keys.back().time) return keys.back();
  auto hi =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const TrackKey& k) { return t < k.time; });
  const TrackKey& b = *hi;
  const TrackKey& a = *(hi - 1);
  float span = b.time - a.time;
  // With keys at 1 and 3, time 1.5 gives (1.5 - 1) / 2 = 0.25.
  float t = span > 0 ? (time - a.time) / span : 1.f;
  TrackKey out;
  out.time = time;
  switch (track.property) {
    case TrackProperty::Active: return t < 1 ? a : b;
    case TrackProperty::LocalRotation: {
      Quaternion q = Quaternion::Slerp({a.v[0], a.v[1], a.v[2], a.v[3]}, {b.v[0], b.v[1], b.v[2], b.v[3]}, t);
      out.v[0] = q.x, out.v[1] = q.y, out.v[2] = q.z, out.v[3] = q.w;
      return out;
    }
    default:
      // Angles are blended as plain numbers: halfway from 350 to 10 degrees is 180, not 0. Use
      // rotation keys where the short way round matters.
      for (int i = 0; i < 4; ++i) out.v[i] = Mathf::LerpUnclamped(a.v[i], b.v[i], t);
      return out;
  }
}

}  // namespace zk

#pragma once
// A clip: keyframed curves over the objects of a figure or an interface element
// (bones' rotations and positions, scale, colour and alpha), events by method
// name, and a length. Clips are data built by code and shared between players.

#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace zk {

/// What a track drives on its target object.
enum class TrackProperty {
  LocalPosition,     // Vector3
  LocalRotation,     // Quaternion (spherical blend)
  LocalEulerAngles,  // Vector3 degrees (blended per angle, then turned into a rotation)
  LocalScale,        // Vector3
  Color,             // colour of the object's interface elements
  Alpha,             // the object's canvas group alpha, else its elements' colour alpha
  Active,            // shown while the value is above 0.5 (no blend)
};

struct TrackKey {
  float time = 0;
  float v[4] = {0, 0, 0, 0};
};

struct AnimationTrack {
  /// Target below the animated object: "" the object itself, a name (searched
  /// through all descendants) or a path of names ("Hips/Spine").
  std::string path;
  TrackProperty property = TrackProperty::LocalPosition;
  std::vector<TrackKey> keys;  // kept sorted by time
};

enum class AnimationEventKind { CallMethod, Deactivate };

/// At `time`, call `method` on every behaviour of the animated object that declares
/// it, or hide the animated object.
struct AnimationEvent {
  float time = 0;
  AnimationEventKind kind = AnimationEventKind::CallMethod;
  std::string method;
};

enum class WrapMode {
  Once,          // plays to its end and stops
  Loop,          // starts over at its end
  PingPong,      // runs back and forth
  ClampForever,  // holds its last pose and keeps playing
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length) : name(std::move(name)), length(length) {}

  std::string name;
  /// Seconds at speed 1.
  float length = 1;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // kept sorted by time

  // --- building (keys of one path and property go to one track) ---
  AnimationClip& PositionKey(const std::string& path, float time, Vector3 p);
  AnimationClip& RotationKey(const std::string& path, float time, Quaternion q);
  AnimationClip& EulerKey(const std::string& path, float time, Vector3 degrees);
  AnimationClip& ScaleKey(const std::string& path, float time, Vector3 s);
  AnimationClip& ColorKey(const std::string& path, float time, Color c);
  AnimationClip& AlphaKey(const std::string& path, float time, float alpha);
  AnimationClip& ActiveKey(const std::string& path, float time, bool active);
  /// Calls a behaviour method of the animated object at a time (the clip's end: time = length).
  AnimationClip& Event(float time, std::string method);
  /// Hides the animated object at a time.
  AnimationClip& DeactivateAt(float time);

  /// A track's value at a time: keys blended linearly (rotations spherically),
  /// held before the first and after the last key.
  static TrackKey Evaluate(const AnimationTrack& track, float time);

 private:
  AnimationClip& Key(const std::string& path, TrackProperty property, float time, TrackKey key);
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace zk

#pragma once
// The clip player of a figure: clips by name, each with its own speed, time and
// wrap mode; one plays at a time (playing replaces what played, no blending) and
// is sampled onto the figure's named descendants after every LateUpdate, on
// scaled time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipBinding.h"

namespace zk {

/// Playback settings of one clip in a player.
struct AnimationState {
  std::string name;
  AnimationClipRef clip;
  float speed = 1;
  /// Seconds into the clip.
  float time = 0;
  WrapMode wrapMode = WrapMode::Once;

  float Length() const { return clip ? clip->length : 0; }
  float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
};

class Animation : public Component {
 public:
  const char* TypeName() const override { return "Animation"; }

  /// Adds a clip under a name (default: its own); its state starts with the clip's wrap mode.
  void AddClip(AnimationClipRef clip, std::string name = {});
  void RemoveClip(std::string_view name);
  int ClipCount() const { return static_cast<int>(states_.size()); }
  /// The state of a clip by name, to set speed, time and wrap mode; nullptr if absent.
  AnimationState* GetState(std::string_view name);
  const AnimationState* GetState(std::string_view name) const;

  /// The clip played by Play() and, with playAutomatically, when the object becomes active.
  AnimationClipRef clip;
  bool playAutomatically = false;

  /// Plays a clip by name from its state's time, stopping any other; false (with a
  /// warning) when there is no such clip.
  bool Play(std::string_view name);
  bool Play();
  /// Stops playing and rewinds.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  /// Name of the playing clip (empty when none).
  std::string_view PlayingName() const;
  /// Writes the playing clip's pose at its current time now.
  void Sample();

  /// Advances the playing clip by deltaSeconds and samples it (the animation system calls it).
  void Advance(float deltaSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Find(std::string_view name) const;
  void BindState(int index);

  std::vector<AnimationState> states_;
  std::vector<ClipBinding> bindings_;
  int playing_ = -1;
  bool fresh_ = false;  // events at the start time are still due
};

}  // namespace zk

#pragma once
// The debug text overlay: other code appends lines to Modules::textDebug; the
// frame rate, frame time and object count are added every second and the
// label is trimmed to its last lines every few seconds. Hidden until F3.

#include "platform/Behaviour.h"
#include "platform/Object.h"

namespace zk {

class DebugController : public Behaviour {
 public:
  ZK_BEHAVIOUR(DebugController, ZK_METHOD(DebugController, ShowFPS), ZK_METHOD(DebugController, ClearText))

  /// Lines the label keeps at a clean-up.
  static constexpr int kMaxLines = 30;

  /// The overlay label (its object is what F3 shows and hides).
  Ref<GameObject> textDebug;
  /// Whether the frame rate is appended.
  bool checkFPS = true;

  /// Appends "\nFPS:" with the smoothed frame rate, then the frame time and object count.
  void ShowFPS();
  /// Keeps only the last kMaxLines lines of the label.
  void ClearText();
  /// The frame time smoothed over the last frames, in seconds.
  float SmoothedFrameTime() const { return smoothDelta_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float smoothDelta_ = 0;
};

}  // namespace zk

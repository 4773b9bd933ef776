/*
 * Plays one controller state at a time and moves between states on triggers or at a state's end.
 * Enter is the single way into a state: it resets the clock and binds the clip to the object.
 * Advance takes at most one trigger transition, spends the frame's time on one or more states
 * while firing events, and then writes the pose once. Event methods and end listeners may change
 * the state or switch the animator off, so Advance checks for both after calling them.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationSystem.h"

namespace zk {

namespace {
// A time this close to the end counts as the end, so rounding does not cost an extra frame.
constexpr float kEndEpsilon = 1e-5f;
constexpr int kMaxHopsPerFrame = 8;  // zero-length states chained by end transitions
}  // namespace

void Animator::SetController(AnimatorControllerRef controller) {
  controller_ = std::move(controller);
  triggers_.clear();
  warned_.clear();
  state_ = -1;
  if (controller_ && controller_->DefaultState() >= 0) Enter(controller_->DefaultState(), 0);
}

const AnimatorState* Animator::Current() const {
  if (!controller_ || state_ < 0) return nullptr;
  return &controller_->States()[static_cast<size_t>(state_)];
}

// Needs a controller and a valid state index. Setting fresh_ lets events placed exactly at the
// start time fire on the next Advance, and clearing ended_ lets the end be reported again.
void Animator::Enter(int state, float time) {
  state_ = state;
  time_ = time;
  fresh_ = true;
  ended_ = false;
  binding_.Bind(controller_->States()[static_cast<size_t>(state)].clip, gameObject());
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!controller_) {
    Log::Warn("Animator on \"", gameObject().name, "\": trigger \"", trigger,
              "\" given without a controller");
    return;
  }
  // An unknown trigger is reported once per name and controller, but is still stored below.
  // Setting a trigger twice before it is taken counts as once.
  if (!controller_->UsesTrigger(trigger) &&
      std::find(warned_.begin(), warned_.end(), trigger) == warned_.end()) {
    warned_.emplace_back(trigger);
    Log::Warn("Animator on \"", gameObject().name, "\": controller \"", controller_->name,
              "\" has no transition on \"", trigger, "\"");
  }
  if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), trigger), triggers_.end());
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
  return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

bool Animator::IsInState(std::string_view state) const {
  const AnimatorState* s = Current();
  return s && s->name == state;
}

std::string_view Animator::CurrentStateName() const {
  const AnimatorState* s = Current();
  return s ? std::string_view(s->name) : std::string_view{};
}

float Animator::NormalizedTime() const {
  const AnimatorState* s = Current();
  return s && s->Length() > 0 ? time_ / s->Length() : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  int i = controller_ ? controller_->FindState(state) : -1;
  if (i < 0) {
    Log::Warn("Animator on \"", gameObject().name, "\": no state \"", state, "\" to play");
    return;
  }
  // A fraction of 0.5 in a 2 s state starts at 1 s. The pose is not written until the next
  // Advance.
  Enter(i, Mathf::Clamp01(normalizedTime) * controller_->States()[static_cast<size_t>(i)].Length());
}

void Animator::AddStateEndListener(std::function<void(std::string_view)> listener) {
  endListeners_.push_back(std::move(listener));
}

bool Animator::TakeTriggerTransition() {
  const AnimatorState* cur = Current();
  // Transitions from any state come first, then the current state's own, in the order added.
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : controller_->Transitions()) {
      if (t.trigger.empty() || !IsTriggerSet(t.trigger)) continue;
      // Pass 0 accepts only transitions with an empty source, pass 1 only those whose source is
      // the current state.
      if (pass == 0 ? !t.from.empty() : t.from != cur->name) continue;
      int to = controller_->FindState(t.to);
      if (to < 0) {
        Log::Error("animator controller \"", controller_->name, "\": transition to missing state \"", t.to,
                   "\"");
        continue;
      }
      // The trigger is used up here; other set triggers wait for the next frame.
      ResetTrigger(t.trigger);
      Enter(to, 0);
      return true;
    }
  return false;
}

void Animator::Advance(float dt) {
  if (!controller_ || state_ < 0) return;
  TakeTriggerTransition();
  // A negative speed holds the animation still instead of running it backwards.
  float remaining = std::max(0.f, dt * speed);
  GameObject& owner = gameObject();
  for (int hop = 0; hop < kMaxHopsPerFrame; ++hop) {
    const int state = state_;
    const AnimatorState& s = controller_->States()[static_cast<size_t>(state)];
    const float length = s.Length();
    const float rate = std::max(0.f, s.speed);
    const float before = time_;
    const float after = time_ + remaining * rate;
    const bool include = fresh_;
    // Cleared before events fire, so that a state entered from an event method can set it again.
    fresh_ = false;
    if (s.loop && length > 0) {
      float from = before, to = after;
      bool inc = include;
      // Each lap fires its events up to the end. With length 1, going from 0.8 to 2.3 covers (0.8,
      // 1], [0, 1] and, after the loop, [0, 0.3], leaving the time at 0.3. Start events are
      // included after each wrap.
      for (int guard = 0; to >= length && guard < 64; ++guard) {
        if (!FireClipEvents(*s.clip, owner, from, length, inc, *this)) return;
        if (state_ != state) break;
        from = 0;
        to -= length;
        inc = true;
      }
      if (state_ != state) break;
      if (!FireClipEvents(*s.clip, owner, from, to, inc, *this)) return;
      if (state_ == state) time_ = to;
      break;
    }
    if (after < length - kEndEpsilon) {
      if (!FireClipEvents(*s.clip, owner, before, after, include, *this)) return;
      if (state_ == state) time_ = after;
      break;
    }
    // Zero-length states also get here, even looping ones. While a state rests at its end, before
    // equals length and the range is empty, so its end events do not repeat.
    time_ = length;
    if (!FireClipEvents(*s.clip, owner, before, length, include, *this)) return;
    if (state_ != state) break;
    if (!ended_) {
      ended_ = true;
      // Iterates over a copy, since a listener may add another and reallocate the original.
      std::vector<std::function<void(std::string_view)>> listeners = endListeners_;
      for (auto& l : listeners) l(s.name);
      if (!IsActiveAndEnabled()) return;
      if (state_ != state) break;
    }
    int next = -1;
    // The first end transition added for this state decides; without one the state holds its last
    // pose.
    for (const AnimatorTransition& t : controller_->Transitions())
      if (t.trigger.empty() && t.from == s.name) {
        next = controller_->FindState(t.to);
        break;
      }
    if (next < 0) break;
    // The unused time is turned back into animator time for the next state: at rate 2, reaching
    // 1.2 in a state of length 1 leaves 0.1.
    remaining = rate > 0 ? (after - length) / rate : 0;
    Enter(next, 0);
  }
  const AnimatorState* cur = Current();
  binding_.Sample(Mathf::Clamp(time_, 0.f, cur->Length()));
}

void Animator::OnEnable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* sys = e->GetSystem<AnimationSystem>()) sys->Register(*this);
  // The first enabling starts in the default state even with keepStateOnDisable, replacing any
  // state chosen before it.
  if (controller_ && controller_->DefaultState() >= 0 && (!keepStateOnDisable || !started_))
    Enter(controller_->DefaultState(), 0);
  started_ = true;
}

void Animator::OnDisable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* sys = e->GetSystem<AnimationSystem>()) sys->Unregister(*this);
  if (!keepStateOnDisable) triggers_.clear();
}

}  // namespace zk

/*
 * Plays one named clip at a time on a game object. AddClip fills two parallel lists, states and
 * bindings, and playing_ indexes both, or is -1 when nothing plays. Play selects and binds a clip,
 * then Advance moves its time, fires clip events and samples the pose. Events can call back into
 * this component, so Advance checks again after each delivery that the same clip is still playing.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationSystem.h"

namespace zk {

namespace {
constexpr float kEndEpsilon = 1e-5f;

// Folds a growing time into a there-and-back one: with length 2, t = 3 gives 2 - |3 - 2| = 1, on
// the way back.
float PingPong(float t, float length) {
  if (length <= 0) return 0;
  float m = Mathf::Repeat(t, length * 2);
  return length - std::abs(m - length);
}
}  // namespace

int Animation::Find(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animation::AddClip(AnimationClipRef c, std::string name) {
  if (!c) {
    Log::Error("Animation on \"", gameObject().name, "\": cannot add an empty clip");
    return;
  }
  if (name.empty()) name = c->name;
  AnimationState s{name, c, 1, 0, c->wrapMode};
  if (int i = Find(name); i >= 0) {
    states_[static_cast<size_t>(i)] = s;
    // The old binding belongs to the replaced clip. A playing clip is bound again at once, because
    // Advance and Sample use the binding without checking it.
    bindings_[static_cast<size_t>(i)] = {};
    if (playing_ == i) BindState(i);
    return;
  }
  states_.push_back(s);
  bindings_.emplace_back();
}

void Animation::RemoveClip(std::string_view name) {
  int i = Find(name);
  if (i < 0) return;
  if (playing_ == i) playing_ = -1;
  // Entries after the removed one move down: removing 1 while 3 plays makes the playing index 2.
  if (playing_ > i) --playing_;
  states_.erase(states_.begin() + i);
  bindings_.erase(bindings_.begin() + i);
}

AnimationState* Animation::GetState(std::string_view name) {
  int i = Find(name);
  return i < 0 ? nullptr : &states_[static_cast<size_t>(i)];
}

const AnimationState* Animation::GetState(std::string_view name) const {
  int i = Find(name);
  return i < 0 ? nullptr : &states_[static_cast<size_t>(i)];
}

void Animation::BindState(int i) {
  ClipBinding& b = bindings_[static_cast<size_t>(i)];
  if (b.Clip() != states_[static_cast<size_t>(i)].clip.get())
    b.Bind(states_[static_cast<size_t>(i)].clip, gameObject());
}

bool Animation::Play(std::string_view name) {
  int i = Find(name);
  if (i < 0) {
    Log::Warn("Animation on \"", gameObject().name, "\": no clip \"", name, "\" to play");
    return false;
  }
  // Playing the current clip again changes nothing, and the clip's stored time is not rewound
  // here. fresh_ makes the next Advance include the start of its interval, so events there are not
  // passed over.
  if (playing_ != i) fresh_ = true;
  playing_ = i;
  BindState(i);
  return true;
}

bool Animation::Play() {
  if (!clip) return false;
  if (Find(clip->name) < 0) AddClip(clip);
  return Play(clip->name);
}

void Animation::Stop() {
  if (playing_ >= 0) states_[static_cast<size_t>(playing_)].time = 0;
  playing_ = -1;
}

void Animation::Stop(std::string_view name) {
  if (playing_ >= 0 && states_[static_cast<size_t>(playing_)].name == name) Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ >= 0 && states_[static_cast<size_t>(playing_)].name == name;
}

std::string_view Animation::PlayingName() const {
  return playing_ >= 0 ? std::string_view(states_[static_cast<size_t>(playing_)].name) : std::string_view{};
}

void Animation::Sample() {
  if (playing_ < 0) return;
  const AnimationState& s = states_[static_cast<size_t>(playing_)];
  float t = s.wrapMode == WrapMode::PingPong ? PingPong(s.time, s.Length())
            : s.wrapMode == WrapMode::Loop   ? Mathf::Repeat(s.time, s.Length())
                                             : Mathf::Clamp(s.time, 0.f, s.Length());
  bindings_[static_cast<size_t>(playing_)].Sample(t);
}

void Animation::Advance(float dt) {
  if (playing_ < 0) return;
  const int index = playing_;
  AnimationState& s = states_[static_cast<size_t>(index)];
  const float length = s.Length();
  const float before = s.time;
  s.time += dt * s.speed;
  const bool includeStart = fresh_;
  fresh_ = false;
  GameObject& owner = gameObject();
  switch (s.wrapMode) {
    case WrapMode::Once:
    case WrapMode::ClampForever: {
      const bool forward = s.speed >= 0;
      // A negative speed plays towards 0, so the end is then the clip's start. The epsilon lets a
      // time a rounding error short of the end count as finished.
      const bool ended = forward ? s.time >= length - kEndEpsilon : s.time <= kEndEpsilon;
      if (ended) s.time = forward ? length : 0;
      float lo = std::min(before, s.time), hi = std::max(before, s.time);
      // On false, return without touching the component again. The interval is passed low to high
      // even when playing backwards.
      if (!FireClipEvents(*s.clip, owner, lo, hi, includeStart || !forward, *this)) return;
      if (playing_ != index) return;                              // an event played another clip
      AnimationState& now = states_[static_cast<size_t>(index)];  // events may have added clips
      bindings_[static_cast<size_t>(index)].Sample(now.time);
      if (ended && now.wrapMode == WrapMode::Once) {
        // The pose stays at the end; the clip rewinds for its next play.
        now.time = 0;
        playing_ = -1;
      }
      break;
    }
    case WrapMode::Loop: {
      // Without a length, the wrap below would never bring the time down.
      if (length <= 0) break;
      // With length 1, a move from 0.9 to 2.2 fires events over 0.9 to 1, then 0 to 1, then 0 to
      // 0.2, and the clip rests at 0.2.
      float from = before;
      float to = s.time;
      bool include = includeStart;
      // Deliver every pass over the loop's end in order.
      for (int guard = 0; to >= length && guard < 64; ++guard) {
        // The state is looked up afresh each time, since an event that adds a clip can move the
        // list's storage.
        if (!FireClipEvents(*states_[static_cast<size_t>(index)].clip, owner, from, length, include, *this) ||
            playing_ != index)
          return;
        from = 0;
        to -= length;
        include = true;
      }
      if (!FireClipEvents(*states_[static_cast<size_t>(index)].clip, owner, from, to, include, *this) ||
          playing_ != index)
        return;
      // Usually already in range; after 64 passes the rest is wrapped here without firing its
      // events.
      states_[static_cast<size_t>(index)].time = Mathf::Repeat(to, length);
      bindings_[static_cast<size_t>(index)].Sample(states_[static_cast<size_t>(index)].time);
      break;
    }
    // The stored time keeps growing; only the sampled time is folded.
    case WrapMode::PingPong: bindings_[static_cast<size_t>(index)].Sample(PingPong(s.time, length)); break;
  }
}

void Animation::OnEnable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* sys = e->GetSystem<AnimationSystem>()) sys->Register(*this);
  // If the default clip was still playing when the component was disabled, it carries on from its
  // stored time.
  if (playAutomatically && clip) Play();
}

// Leaves playing_ and the clip times alone; the component merely stops being registered with the
// system.
void Animation::OnDisable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* sys = e->GetSystem<AnimationSystem>()) sys->Unregister(*this);
}

}  // namespace zk

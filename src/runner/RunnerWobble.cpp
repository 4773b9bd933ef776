#include "runner/RunnerWobble.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zk {

namespace {
// The figure's top bone under the runner's object.
constexpr const char* kFigure = "Model";
}  // namespace

void RunnerWobble::Start(GameObject& runner) {
  if (Modules::reducedEffect >= 2) return;
  RunnerWobble* wobble = runner.GetComponent<RunnerWobble>();
  if (!wobble) wobble = runner.AddComponent<RunnerWobble>();
  wobble->strength_ = Modules::reducedEffect == 1 ? 0.5f : 1.f;
  wobble->Begin();
}

void RunnerWobble::Begin() {
  Transform* figure = transform().Find(kFigure);
  if (!figure) return;
  // A wobble in progress is ended first, so its offset never becomes the rest pose.
  if (left_ > 0) Stop();
  figure_ = &figure->gameObject();
  restPosition_ = figure->LocalPosition();
  restScale_ = figure->LocalScale();
  left_ = seconds;
}

void RunnerWobble::Stop() {
  if (GameObject* f = figure_.Get(); f && left_ > 0) {
    f->transform.SetLocalPosition(restPosition_);
    f->transform.SetLocalScale(restScale_);
  }
  left_ = 0;
}

void RunnerWobble::OnDisable() { Stop(); }

void RunnerWobble::LateUpdate() {
  GameObject* f = figure_.Get();
  if (left_ <= 0 || !f) return;
  left_ = std::max(0.f, left_ - Time::DeltaTime());
  if (left_ <= 0) {
    left_ = 1;  // Stop restores only a wobble in progress
    Stop();
    return;
  }
  const float t = seconds - left_;
  const float fade = strength_ * left_ / seconds;
  // Three sways over the wobble, and a squash that springs back twice as fast.
  const float side = sway * fade * std::sin(t / seconds * 6.f * 3.14159265f);
  const float dip = squash * fade * std::fabs(std::cos(t / seconds * 4.f * 3.14159265f));
  f->transform.SetLocalPosition(restPosition_ + Vector3{side, 0, 0});
  f->transform.SetLocalScale(
      {restScale_.x * (1 + 0.5f * dip), restScale_.y * (1 - dip), restScale_.z * (1 + 0.5f * dip)});
}

}  // namespace zk

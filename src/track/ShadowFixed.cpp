#include "track/ShadowFixed.h"

#include "core/Modules.h"
#include "core/SceneOps.h"
#include "platform/GameObject.h"

namespace zk {

void ShadowFixed::Update() {
  const bool onHighScore = SceneOps::IsShown(Modules::containHighScore);
  if (!onHighScore && !SceneOps::IsShown(Modules::containMainGame)) return;
  // The bonus road's flash and the lowest effect level show no ground shadow.
  if (Modules::statusGame == StatusGame::bonusEffect || Modules::reducedEffect >= 2) {
    SceneOps::Show(shadowShow, false);
    return;
  }
  const GameObject& probe = pointRaycast ? *pointRaycast.Get() : gameObject();
  if (!Physics::Raycast(probe.transform.Position(), {0, -1, 0}, hit, kProbeLength, colliderAllow)) {
    SceneOps::Show(shadowShow, false);
    return;
  }
  if (!shadowShow) {
    if (!fakeShadow) return;
    const Ref<GameObject>& holder = onHighScore ? Modules::containHighScore : Modules::containMainGame;
    shadowShow =
        Engine::Current().Instantiate(fakeShadow, hit.point, Quaternion::Identity(), &holder->transform);
  } else if (!shadowShow->ActiveSelf()) {
    shadowShow->SetActive(true);
  }
  shadowShow->transform.SetPosition(hit.point + Vector3{0, kLift, 0});
}

void ShadowFixed::RemoveShadow() {
  if (GameObject* s = shadowShow) Engine::Current().Destroy(s);
  shadowShow.Reset();
}

void ShadowFixed::SetActiveShadow(bool value) { SceneOps::Show(shadowShow, value); }

// The shadow lives under a page container, not under the figure: it goes with the figure.
void ShadowFixed::OnDestroy() { RemoveShadow(); }

}  // namespace zk

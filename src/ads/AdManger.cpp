/*
 * Forwards banner, interstitial and rewarded video requests to AdsPackage from one shared
 * behaviour. Instance() returns the remembered object, else one found in the scene, else a new
 * one; Awake() also registers an object when none is remembered.
 */
#include "ads/AdManger.h"

#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zk {

namespace {
// Weak: an engine that ends takes the instance with it.
Ref<AdManger> g_instance;

// Searches depth first and skips an object being destroyed together with its children.
AdManger* FindIn(GameObject& o) {
  if (o.IsDestroying()) return nullptr;
  if (auto* a = o.GetComponent<AdManger>()) return a;
  for (Transform* c : o.transform.Children())
    if (AdManger* a = FindIn(c->gameObject())) return a;
  return nullptr;
}
}  // namespace

AdManger& AdManger::Instance() {
  if (AdManger* a = g_instance.Get(); a && !a->gameObject().IsDestroying()) return *a;
  for (GameObject* root : Engine::Current().Roots())
    if (AdManger* a = FindIn(*root)) {
      g_instance = a;
      return *a;
    }
  GameObject* object = GameObject::Create("AdManger");
  Engine::Current().DontDestroyOnLoad(object);
  AdManger* made = object->AddComponent<AdManger>();
  g_instance = made;
  return *made;
}

void AdManger::Awake() {
  gameObject().name = "AdManger";
  if (!g_instance) g_instance = this;
}

void AdManger::Start() { AdsPackage::ShowBanner(BannerType::Standard); }

void AdManger::OnDestroy() {
  // A second copy going away must not clear the reference to the registered one.
  if (g_instance.Get() == this) g_instance.Reset();
}

void AdManger::showBanner() { AdsPackage::ShowBanner(BannerType::SmartAdaptive); }
void AdManger::hideBanner() { AdsPackage::HideBanner(); }
void AdManger::showInterstitial() { AdsPackage::ShowInterstitial(); }

void AdManger::showRewardedVideo() {
  // The callback may run after this object is gone; the weak reference is tested before `this` is
  // used.
  Ref<GameObject> self = &gameObject();
  AdsPackage::ShowRewardedVideo([this, self](bool completed, const std::string& advertiser) {
    if (self) CompleteMethod(completed, advertiser);
  });
}

void AdManger::CompleteMethod(bool completed, const std::string& advertiser) {
  Log::Info("Closed rewarded from: ", advertiser, " -> Completed ", completed ? "True" : "False");
}

}  // namespace zk

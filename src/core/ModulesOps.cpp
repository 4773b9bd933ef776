// Object, sound and pop-up operations shared by many behaviours.

#include <algorithm>

#include "core/CurrentText.h"
#include "core/Modules.h"
#include "core/PageMainGame.h"
#include "core/SceneOps.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Gradient.h"
#include "store/ButtonItemBuy.h"
#include "store/ItemAddHero.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/ItemInformation.h"

namespace zk {

// Finds and changes scene objects, hangs item models on a character's bones, fills pop-ups, clears
// the space around the runner and plays sounds. A model is tracked only by the name given when it
// is attached, and the hide and remove calls search for that name again. Settings and run state
// live in shared Modules fields; the coin pitch and its two times, for example, carry over from
// one coin sound to the next. Where a template, container or component is missing, the step that
// needs it is skipped.
GameObject* Modules::GetChildGameObject(GameObject& obj, std::string_view name) {
  Transform* t = obj.transform.FindDeep(name);
  return t ? &t->gameObject() : nullptr;
}

void Modules::SetLayer(GameObject& parent, std::string_view layerName, bool includeChildren) {
  int layer = LayerMask::NameToLayer(layerName);
  // An unknown name leaves the object and its children untouched, since the recursion starts only
  // after the name has resolved.
  if (layer < 0) {
    Log::Warn("SetLayer: no layer named \"", layerName, "\"");
    return;
  }
  parent.layer = layer;
  if (!includeChildren) return;
  for (Transform* c : parent.transform.Children()) SetLayer(c->gameObject(), layerName, true);
}

// The item template carries its own table of fittings; the first entry whose codeBody matches
// gives the bone, offset, angle and scale. All lookups come before the copy is made, so a null
// result leaves nothing behind in the scene. The caller must pass the same nameItem later to hide
// or remove the model.
GameObject* Modules::SetModelUseItem(GameObject* tran, const std::string& codeBody,
                                     const Ref<GameObject>& itemAdd, const std::string& nameItem,
                                     bool autoScale) {
  if (!tran || !itemAdd) return nullptr;
  const ItemAddHero* table = itemAdd->GetComponent<ItemAddHero>();
  if (!table) return nullptr;
  const SetupItemBody* entry = nullptr;
  for (const SetupItemBody& e : table->setupItem)
    if (e.codeBody == codeBody) {
      entry = &e;
      break;
    }
  if (!entry) return nullptr;
  GameObject* bone = GetChildGameObject(*tran, entry->nameBoneAdd);
  if (!bone) return nullptr;
  GameObject* copy = Engine::Current().Instantiate(*itemAdd);
  if (!copy) return nullptr;
  copy->SetActive(true);
  copy->name = nameItem;
  copy->transform.SetPositionAndRotation(bone->transform.Position(), Quaternion::Identity());
  copy->transform.SetParent(&bone->transform, true);
  // The entry's offset and angle are relative to the bone, so they have to be set after parenting;
  // they replace the placement made above.
  copy->transform.SetLocalPosition(entry->localPoint);
  copy->transform.SetLocalEulerAngles(entry->localAngle);
  // The table's scale multiplies the copy's own scale by component: (2, 2, 2) with (1, 0.5, 1)
  // gives (2, 1, 2).
  if (autoScale)
    copy->transform.SetLocalScale(Vector3::Scale(copy->transform.LocalScale(), entry->localScale));
  return copy;
}

void Modules::RemoveModelUseItem(GameObject* tran, std::string_view nameItem) {
  if (!tran) return;
  if (GameObject* model = GetChildGameObject(*tran, nameItem)) Engine::Current().Destroy(model);
}

// Unlike RemoveModelUseItem this keeps the object, and returns it so that the caller can switch it
// on again; null means nothing was found.
GameObject* Modules::HideModelUseItem(GameObject* tran, std::string_view nameItem) {
  if (!tran) return nullptr;
  GameObject* model = GetChildGameObject(*tran, nameItem);
  if (model) model->SetActive(false);
  return model;
}

void Modules::ShowPanelEffectAddPoint(int pointAdd, Vector3 location, const Ref<GameObject>& parent,
                                      float timeDestroy) {
  if (!panelEffectAddPoint || !parent) return;
  GameObject* copy = Engine::Current().Instantiate(*panelEffectAddPoint, &parent->transform);
  if (!copy) return;
  copy->SetActive(true);
  copy->transform.SetLocalPosition(location);
  copy->transform.SetLocalRotation(Quaternion::Identity());
  if (Transform* label = copy->transform.Find("TextXPoint"))
    SceneOps::SetText(&label->gameObject(), std::string("+").append(std::to_string(pointAdd)));
  // The copy is not stored anywhere, so this delayed destroy is what ends its life.
  Engine::Current().Destroy(copy, timeDestroy);
}

void Modules::ShowMessageBonusRoad(int typeMessage) {
  // Recorded even when there is no panel to show; the two lines of text do not depend on it.
  oldTypeMessage = typeMessage;
  if (!panelTextEffectBonus) return;
  panelTextEffectBonus->SetActive(true);
  // Child 1 holds the two lines; each line's gradient ends in orange.
  Transform* lines = panelTextEffectBonus->transform.ChildCount() > 1
                         ? panelTextEffectBonus->transform.GetChild(1)
                         : nullptr;
  const Texts* texts[2] = {&AllLanguages::playBonus, &AllLanguages::playRoad};
  // The bounds allow for a missing child 1 and for fewer than two line objects.
  for (int i = 0; lines && i < 2 && i < lines->ChildCount(); ++i) {
    GameObject& line = lines->GetChild(i)->gameObject();
    if (auto* gradient = line.GetComponent<Gradient>())
      gradient->SetEndColor(Color::FromBytes(255, 150, 0, 255));
    SceneOps::SetFont(&line, false);
    SceneOps::SetText(&line, Tr(*texts[i]));
  }
  if (auto* animator = panelTextEffectBonus->GetComponent<Animator>())
    animator->Play("TextEffectBonusRoadRun");
}

void Modules::SetAllowHoverbike(bool valueSet) {
  // Only a change touches the buttons. ResetGame sets the flag directly instead, and it also
  // destroys the buttons, so no old lock icon outlives that shortcut.
  if (allowUseHoverbike == valueSet) return;
  allowUseHoverbike = valueSet;
  if (!containButtonBuy) return;
  for (Transform* c : containButtonBuy->transform.Children()) {
    auto* item = c->gameObject().GetComponent<ButtonItemBuy>();
    if (!item || item->codeItem != "headStart") continue;
    Transform* lock = c->Find("IconLock");
    if (!lock) continue;
    // The lock is the inverse of the permission: its own image is disabled, while its children are
    // deactivated as whole objects.
    SceneOps::SetImageEnabled(&lock->gameObject(), !valueSet);
    for (Transform* part : lock->Children()) part->gameObject().SetActive(!valueSet);
  }
}

// Turns sensitivity into a change of the minimum swipe length, with 50 as neutral: 80 gives 2 *
// (-30 / 10) = -6, a shorter swipe, and 20 gives +6. The offset is added to the original
// distances, not the current ones, so repeated calls do not add up.
void Modules::UpdateValueSensitivity() {
  const int offset = Mathf::RoundToInt(2.f * ((50.f - static_cast<float>(valueSensitivity)) / 10.f));
  if (PageMainGame* page = PageMainGame::Find()) {
    page->minSwipeDistX = page->originSwipeDistX + static_cast<float>(offset);
    page->minSwipeDistY = page->originSwipeDistY + static_cast<float>(offset);
  }
}

// The mission and challenge operations are in online/MissionsRules.cpp.

}  // namespace zk

namespace zk {

void Modules::ClearAroundRunner(Vector3 center, float radius, bool resetBarriers) {
  // The obstacle the runner stands on (a train roof) stays: hiding it would drop the
  // runner just saved, on a bridge through the gap between the rails.
  GameObject* standingOn = nullptr;
  RaycastHit below;
  // The ray starts half a unit above the centre, so that a surface level with the centre is still
  // below its origin. Only the nearest hit counts: plain terrain leaves standingOn null and
  // protects no barrier.
  if (Physics::Raycast(center + Vector3{0, 0.5f, 0}, Vector3{0, -1, 0}, below, 8.0f,
                       LayerMask::GetMask({"KVL-Barrier", "KVL-Terrain"}), QueryTriggerInteraction::Ignore))
    if (auto* b = below.collider->gameObject().GetComponent<BarrierInformation>())
      standingOn = &b->ParentBarrier();
  // Collect first: hiding an object takes its colliders out of the world.
  std::vector<GameObject*> barriers, pickups;
  for (Collider* c :
       Physics::OverlapSphere(center, radius, Physics::AllLayers, QueryTriggerInteraction::Collide)) {
    GameObject& o = c->gameObject();
    if (auto* b = o.GetComponent<BarrierInformation>()) {
      // The parent is what gets hidden, so that is what is compared and collected. A parent with
      // several such colliders in range is listed once for each.
      if (!b->neverDestroy && &b->ParentBarrier() != standingOn) barriers.push_back(&b->ParentBarrier());
    } else if (auto* item = o.GetComponent<ItemInformation>()) {
      const TypeItems t = item->typeItem;
      // Gates and tunnel ends stay in place even when they are within the radius.
      if (t != TypeItems::nextGate && t != TypeItems::startTunner && t != TypeItems::endTunner)
        pickups.push_back(&o);
    }
  }
  for (GameObject* parent : barriers) {
    if (auto* ctl = parent->GetComponent<BarrierController>()) {
      // Without a reset the barrier only has its startNow flag cleared before it is hidden.
      if (resetBarriers)
        ctl->ResetBarrier();
      else
        ctl->startNow = false;
    }
    parent->SetActive(false);
  }
  for (GameObject* o : pickups) {
    if (auto* item = o->GetComponent<ItemInformation>()) item->ResetItem();
    o->SetActive(false);
  }
}
// Plays a one-off sound on the first idle source. Coin sounds also pass through a rate limit and a
// rising pitch; other sounds play at pitch 1 and leave the coin state alone.
void Modules::PlayAudioClipFree(const AudioClipRef& audio, bool typeCoin) {
  if (!audio || volumeAction < 1) return;
  float pitch = 1.0f;
  if (typeCoin) {
    // Coins close together climb in pitch; a pause starts the climb again.
    const float now = static_cast<float>(Time::Now());
    // A coin within 0.1 s of the last accepted one is silent and changes no state, so the gap is
    // still measured from the accepted one.
    if (now - oldTimePlayCoin < 0.1f) return;
    // A gap of 0.3 s raises the pitch by numChangePith up to the maximum; 0.6 s returns it to the
    // minimum. An oldTime of 0, as set by ResetGame, also starts from the minimum.
    if (oldTime != 0 && now - oldTime < 0.5f) {
      oldTime = now;
      pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
    } else {
      oldTime = now;
      pitchCoin = minPitchCoin;
    }
    pitch = pitchCoin;
    oldTimePlayCoin = now;
  }
  AudioSource* player = nullptr;
  for (const Ref<AudioSource>& s : audioSource)
    if (s && !s->IsPlaying()) {
      player = s;
      break;
    }
  // With every source busy, the first one is taken over and its current sound is cut short.
  if (!player && !audioSource.empty()) player = audioSource.front();
  if (!player) return;
  player->SetClip(audio);
  player->SetPitch(pitch);
  player->Play();
}

void Modules::PlayAudioClipLoop(const AudioClipRef& audio, GameObject& tran) {
  AudioSource* player = tran.GetComponent<AudioSource>();
  // One source per object is reused, so a new loop replaces the old one instead of playing over
  // it. The volume is read at this moment only.
  if (!player) player = tran.AddComponent<AudioSource>();
  player->SetClip(audio);
  player->SetVolume(static_cast<float>(volumeBackground));
  player->SetLoop(true);
  player->Play();
}

}  // namespace zk

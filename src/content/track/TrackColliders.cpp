/*
 * Gives an object its physics volumes: boxes taken from a shape list's solids, and one trigger per
 * pickup whose size depends on the kind.
 */
#include "content/track/TrackColliders.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace zk {

void TrackColliders::AttachSolids(GameObject& o, const ShapeList& shapes) {
  for (const SolidBox& b : shapes.solids) {
    if (b.pitch == 0) {
      auto* box = o.AddComponent<BoxCollider>();
      box->SetCenter(b.center);
      box->SetSize(b.size);
      continue;
    }
    // The tilt needs a child of its own, because turning the object would turn its other solids
    // too; SegmentBuilder finds the child by this name.
    GameObject* slope = GameObject::Create("Slope", &o.transform);
    slope->layer = o.layer;
    slope->transform.SetLocalPosition(b.center);
    slope->transform.SetLocalEulerAngles({b.pitch, 0, 0});
    slope->AddComponent<BoxCollider>()->SetSize(b.size);
  }
}

void TrackColliders::AddPickupTrigger(GameObject& o, TypeItems kind) {
  if (kind == TypeItems::coin) {
    auto* sphere = o.AddComponent<SphereCollider>();
    sphere->SetRadius(0.8f);
    sphere->SetIsTrigger(true);
    return;
  }
  // Kinds without a case below keep this cube, centred on the pickup.
  Vector3 size{1.8f, 1.8f, 1.8f}, center;
  switch (kind) {
    case TypeItems::trampoline:
    case TypeItems::roadBonus:
      size = {3.6f, 1.2f, 3.6f};
      // Reaches from y -1.2 up to 0, below the pickup's origin, where the flat model lies.
      center = {0, -0.6f, 0};
      break;
    case TypeItems::startTunner:
    case TypeItems::endTunner:
      size = {4.6f, 6.f, 1.f};
      center = {0, 2.f, 0};
      break;
    case TypeItems::nextGate:
      size = {4.6f, 5.f, 0.6f};
      center = {0, 2.5f, 0};
      break;
    case TypeItems::balloon:
      size = {2.4f, 3.f, 2.4f};
      center = {0, 0.6f, 0};
      break;
    default: break;
  }
  auto* box = o.AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
  box->SetIsTrigger(true);
}

}  // namespace zk

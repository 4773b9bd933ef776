/*
 * Finds the pairs of boxes that overlap by scanning flat lists instead of a tree. Each proxy has
 * an entry in entries_, and those in the mover group are listed in movers_ too; proxies remember
 * both positions, so adding, moving and removing take no search of these lists.
 * calculateOverlappingPairs then brings the shared pair cache in line with the stored boxes, so a
 * box set by setAabb affects pairs only at the next such call. Two non-movers are never paired.
 */
#include "platform/physics/ListBroadphase.h"

#include <algorithm>

namespace zk::physics {

namespace {
// The comparisons are inclusive, so boxes that merely share a face overlap.
bool Overlap(const btVector3& aMin, const btVector3& aMax, const btVector3& bMin, const btVector3& bMax) {
  return aMin.x() <= bMax.x() && aMax.x() >= bMin.x() && aMin.y() <= bMax.y() && aMax.y() >= bMin.y() &&
         aMin.z() <= bMax.z() && aMax.z() >= bMin.z();
}
constexpr size_t kNone = static_cast<size_t>(-1);
}  // namespace

ListBroadphase::~ListBroadphase() {
  for (Entry& e : entries_) delete e.proxy;
}

btBroadphaseProxy* ListBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                               int /*shapeType*/, void* userPtr, int collisionFilterGroup,
                                               int collisionFilterMask, btDispatcher* /*dispatcher*/) {
  auto* p = new Proxy;
  p->m_clientObject = userPtr;
  p->m_collisionFilterGroup = collisionFilterGroup;
  p->m_collisionFilterMask = collisionFilterMask;
  p->m_aabbMin = aabbMin;
  p->m_aabbMax = aabbMax;
  // Ids are not reused after a removal; the hashed pair cache keys its pairs on them.
  p->m_uniqueId = nextId_++;
  p->slot = entries_.size();
  entries_.push_back({aabbMin, aabbMax, p});
  if (collisionFilterGroup & kMoverGroup) {
    p->moverSlot = movers_.size();
    movers_.push_back(p);
  }
  return p;
}

void ListBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto* p = static_cast<Proxy*>(proxy);
  // Cached pairs point at the proxy, so they must go before it is deleted.
  cache_.removeOverlappingPairsContainingProxy(p, dispatcher);
  size_t slot = p->slot;
  // The last entry fills the gap and its proxy learns the new slot, which keeps removal
  // constant-time but changes the scan order. If the proxy is itself last, the copy is harmless
  // and pop_back removes it.
  entries_[slot] = entries_.back();
  entries_[slot].proxy->slot = slot;
  entries_.pop_back();
  if (p->moverSlot != kNone) {
    size_t m = p->moverSlot;
    movers_[m] = movers_.back();
    movers_[m]->moverSlot = m;
    movers_.pop_back();
  }
  delete p;
}

void ListBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                             btDispatcher* /*dispatcher*/) {
  auto* p = static_cast<Proxy*>(proxy);
  p->m_aabbMin = aabbMin;
  p->m_aabbMax = aabbMax;
  // The box is held twice: the stale-pair check reads the proxy's copy, the scans read the
  // entry's. Both must change together.
  Entry& e = entries_[p->slot];
  e.min = aabbMin;
  e.max = aabbMax;
}

void ListBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void ListBroadphase::rayTest(const btVector3& rayFrom, const btVector3& /*rayTo*/,
                             btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                             const btVector3& aabbMax) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // Growing the box by the swept volume's extents turns a box cast into a ray test: a box from 4
    // to 5 and a volume from -1 to 1 give 3 to 6.
    btVector3 bounds[2] = {e.min - aabbMax, e.max - aabbMin};
    btScalar tMin;
    if (btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, tMin, 0,
                   rayCallback.m_lambda_max))
      rayCallback.process(e.proxy);
  }
}

void ListBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                              btBroadphaseAabbCallback& callback) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (Overlap(aabbMin, aabbMax, entries_[i].min, entries_[i].max)) callback.process(entries_[i].proxy);
}

void ListBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  stale_.clear();
  btBroadphasePairArray& pairs = cache_.getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    btBroadphaseProxy* a = pairs[i].m_pProxy0;
    btBroadphaseProxy* b = pairs[i].m_pProxy1;
    if (!Overlap(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax) ||
        !cache_.needsBroadphaseCollision(a, b))
      stale_.emplace_back(a, b);
  }
  // Removal waits until the scan is done because the cache moves its last pair into the freed
  // place, which would upset the index loop.
  for (auto& [a, b] : stale_) cache_.removeOverlappingPair(a, b, dispatcher);

  for (Proxy* m : movers_) {
    const btVector3 mMin = m->m_aabbMin, mMax = m->m_aabbMax;
    for (const Entry& e : entries_) {
      if (e.proxy == m) continue;
      // A pair of two movers is found from the one that comes first.
      if (e.proxy->moverSlot != kNone && e.proxy->moverSlot < m->moverSlot) continue;
      // The cache applies the pair filter itself and returns the existing pair when it already has
      // one, so surviving pairs keep their contact data.
      if (Overlap(mMin, mMax, e.min, e.max)) cache_.addOverlappingPair(m, e.proxy);
    }
  }
}

void ListBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  if (entries_.empty()) {
    aabbMin.setValue(0, 0, 0);
    aabbMax.setValue(0, 0, 0);
    return;
  }
  aabbMin = entries_[0].min;
  aabbMax = entries_[0].max;
  for (const Entry& e : entries_) {
    aabbMin.setMin(e.min);
    aabbMax.setMax(e.max);
  }
}

}  // namespace zk::physics

#pragma once
// Private to platform_physics (includes Bullet). A broadphase for worlds of a
// few bodies among many static colliders that all move every frame (the track):
// a moved collider only stores its new box, and pairs are found by testing each
// body against every box once per step. A tree broadphase pays a re-insertion
// for every moved static collider instead, which dominates with hundreds of them.

#include "platform/physics/BulletIncludes.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace zk::physics {

/// Broadphase group bit of objects that move with a body; everything else is static.
constexpr int kMoverGroup = 1 << 6;
constexpr int kStaticGroup = 1 << 7;

class ListBroadphase final : public btBroadphaseInterface {
 public:
  explicit ListBroadphase(btHashedOverlappingPairCache& cache) : cache_(cache) {}
  ~ListBroadphase() override;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin, const btVector3& aabbMax) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                btBroadphaseAabbCallback& callback) override;
  /// Drops pairs whose boxes parted (or that the pair filter now refuses) and adds
  /// the pairs of every mover with the boxes it overlaps.
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &cache_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &cache_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

  size_t ProxyCount() const { return entries_.size(); }

 private:
  struct Proxy : btBroadphaseProxy {
    size_t slot = 0;                             // index in entries_
    size_t moverSlot = static_cast<size_t>(-1);  // index in movers_, or none
  };
  // Boxes kept contiguous so the per-step scan stays in cache.
  struct Entry {
    btVector3 min, max;
    Proxy* proxy;
  };

  btHashedOverlappingPairCache& cache_;
  std::vector<Entry> entries_;
  std::vector<Proxy*> movers_;
  std::vector<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> stale_;
  int nextId_ = 1;
};

}  // namespace zk::physics

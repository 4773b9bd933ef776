// Cost of one fixed step of the run's physics: 8 track segments (400 boxes: lane
// floors, side walls, obstacles) and 30 pickup triggers, all sliding towards the
// runner every frame and recycled to the front; one dynamic runner body resting on
// the floor; per step 3 rays (ground, ceiling, ground height) and one sphere
// overlap (obstacles within 15). Each frame is 0.02 s, so it holds one fixed step.
// Prints the distribution; the last line is the headline figure: the whole engine
// frame (track slide, fixed step, contacts, queries), which is what a step costs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace zk;

constexpr int kSegments = 8;
constexpr float kSegmentLength = 40;
constexpr float kSlidePerFrame = 0.3f;  // 15 units per second

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Times the physics world's own hooks: added before and after it, so its
// FixedStep and AfterFixedStep run between a pair of these.
struct Stopwatch : EngineSystem {
  bool opens;
  Clock::time_point* mark;
  double* total;
  Stopwatch(bool o, Clock::time_point* m, double* t) : opens(o), mark(m), total(t) {}
  void Tick() {
    if (opens)
      *mark = Clock::now();
    else
      *total += Micros(Clock::now() - *mark);
  }
  void FixedStep(float) override { Tick(); }
  void AfterFixedStep() override { Tick(); }
};

// The track: slides every segment each frame after all per-frame work, and moves a
// passed segment to the front of the chain.
struct Track : Behaviour {
  std::vector<Transform*> segments;
  void LateUpdate() override {
    for (Transform* s : segments) {
      Vector3 p = s->LocalPosition();
      p.z -= kSlidePerFrame;
      if (p.z < -kSegmentLength * 1.5f) p.z += kSegments * kSegmentLength;
      s->SetLocalPosition(p);
    }
  }
};

// The runner's per-step probes, as the game runs them.
struct Probes : Behaviour {
  Transform* pointCheckRay = nullptr;
  uint32_t terrain = 0, barrier = 0;
  double* total = nullptr;
  double* refit = nullptr;
  int hits = 0, near = 0, pickups = 0;
  void FixedUpdate() override {
    // The first query would bring the world up to date with the slid track; done
    // here on its own so that its cost shows apart from the queries'.
    auto t0 = Clock::now();
    Physics::SyncTransforms();
    *refit += Micros(Clock::now() - t0);
    t0 = Clock::now();
    Vector3 from = pointCheckRay->Position();
    RaycastHit hit;
    if (Physics::Raycast(from, Vector3::Down(), hit, Mathf::Infinity, Physics::AllLayers)) ++hits;
    if (Physics::Raycast(from, Vector3::Up(), hit)) ++hits;
    if (Physics::Raycast({0, from.y, 0}, Vector3::Down(), hit, Mathf::Infinity, terrain)) ++hits;
    near += static_cast<int>(Physics::OverlapSphere(transform().Position(), 15, barrier).size());
    *total += Micros(Clock::now() - t0);
  }
  void OnTriggerEnter(Collider&) override { ++pickups; }
};

GameObject* Box(Engine& e, Transform* parent, Vector3 at, Vector3 size, int layer) {
  GameObject* o = e.CreateObject("Box", parent);
  o->layer = layer;
  o->transform.SetLocalPosition(at);
  o->AddComponent<BoxCollider>()->SetSize(size);
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  int steps = 3000;
  if (argc > 1) steps = std::max(100, std::atoi(argv[1]));

  Engine engine;
  Clock::time_point mark;
  double physicsTotal = 0, queryTotal = 0, refitTotal = 0;
  engine.AddSystem<Stopwatch>(true, &mark, &physicsTotal);
  PhysicsWorld& world = Physics::Install(engine);
  engine.AddSystem<Stopwatch>(false, &mark, &physicsTotal);

  const int terrain = LayerMask::NameToLayer("KVL-Terrain");
  const int barrier = LayerMask::NameToLayer("KVL-Barrier");
  GameObject* pool = engine.CreateObject("PoolTerrains");
  auto* track = pool->AddComponent<Track>();
  int boxes = 0, triggers = 0;
  for (int s = 0; s < kSegments; ++s) {
    GameObject* seg = engine.CreateObject("Segment", &pool->transform);
    seg->transform.SetLocalPosition({0, 0, kSegmentLength * (s - 1)});
    track->segments.push_back(&seg->transform);
    Transform* st = &seg->transform;
    for (int lane = -1; lane <= 1; ++lane, ++boxes)
      Box(engine, st, {2.5f * lane, -0.5f, 0}, {2.5f, 1, kSegmentLength}, terrain);
    for (int side = -1; side <= 1; side += 2, ++boxes)
      Box(engine, st, {4.2f * side, 1.5f, 0}, {0.5f, 3, kSegmentLength}, 0);
    // 15 obstacles of three boxes each: trains and fences in the side lanes, bars
    // high over the middle lane (under which the runner passes).
    for (int k = 0; k < 15; ++k, boxes += 3) {
      GameObject* ob = engine.CreateObject("Barrier", st);
      float z = -kSegmentLength * 0.5f + 1.3f + 2.6f * k;
      ob->transform.SetLocalPosition({k % 3 == 2 ? 0.f : (k % 2 ? 2.5f : -2.5f), 0, z});
      Transform* ot = &ob->transform;
      if (k % 3 == 2) {
        Box(engine, ot, {-1.1f, 3.2f, 0}, {0.2f, 1, 0.2f}, barrier);
        Box(engine, ot, {1.1f, 3.2f, 0}, {0.2f, 1, 0.2f}, barrier);
        Box(engine, ot, {0, 3.9f, 0}, {2.4f, 0.4f, 0.3f}, barrier);
      } else {
        Box(engine, ot, {0, 1, 0}, {2, 2, 1.2f}, barrier);
        Box(engine, ot, {0, 2.2f, 0}, {1.6f, 0.4f, 1}, barrier);
        Box(engine, ot, {0, 0.1f, 0.7f}, {2, 0.2f, 0.2f}, barrier);
      }
    }
    int coins = s < 6 ? 4 : 3;  // 30 in all
    for (int k = 0; k < coins; ++k, ++triggers) {
      GameObject* coin = engine.CreateObject("Coin", st);
      coin->transform.SetLocalPosition({0, 1, -15.f + 10.f * k});
      auto* c = coin->AddComponent<SphereCollider>();
      c->SetRadius(0.4f);
      c->SetIsTrigger(true);
    }
  }

  GameObject* runner = engine.CreateObject("Runner");
  runner->layer = LayerMask::NameToLayer("KVL-Hero");
  runner->transform.SetPosition({0, 0.02f, 0});
  GameObject* body = engine.CreateObject("Collider", &runner->transform);
  body->layer = runner->layer;
  body->transform.SetLocalPosition({0, 0.9f, 0});
  auto* capsule = body->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  auto* rb = runner->AddComponent<Rigidbody>();
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  GameObject* point = engine.CreateObject("PointCheckRay", &runner->transform);
  point->transform.SetLocalPosition({0, 1, 0});
  auto* probes = runner->AddComponent<Probes>();
  probes->pointCheckRay = &point->transform;
  probes->terrain = LayerMask::GetMask({"KVL-Terrain"});
  probes->barrier = LayerMask::GetMask({"KVL-Barrier"});
  probes->total = &queryTotal;
  probes->refit = &refitTotal;

  const float frame = engine.FixedDeltaTime();
  for (int i = 0; i < 200; ++i) engine.Step(frame);  // settle the runner, warm the caches

  std::vector<double> frameUs, physicsUs, queryUs, refitUs;
  long long movedTotal = 0;
  for (int i = 0; i < steps; ++i) {
    physicsTotal = queryTotal = refitTotal = 0;
    auto t0 = Clock::now();
    engine.Step(frame);
    frameUs.push_back(Micros(Clock::now() - t0));
    physicsUs.push_back(physicsTotal);
    queryUs.push_back(queryTotal);
    refitUs.push_back(refitTotal);
    movedTotal += world.LastStepStats().movedColliders;
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  auto p95 = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(0.95 * static_cast<double>(v.size() - 1))];
  };
  const PhysicsWorld::StepStats& st = world.LastStepStats();
  std::printf("boxes=%d triggers=%d bodies=%d steps=%d\n", boxes, triggers, st.bodies, steps);
  std::printf(
      "colliders_refitted_per_step=%.1f near_colliders_in_bullet=%d pairs=%d touching=%d pickups=%d "
      "runner_y=%.3f "
      "runner_z=%.4f\n",
      static_cast<double>(movedTotal) / steps, st.nearStatics, st.pairs, st.touching, probes->pickups,
      runner->transform.Position().y, runner->transform.Position().z);
  std::printf("refit_us_median=%.2f (every collider follows its slid segment)\n", median(refitUs));
  std::printf(
      "world_step_us_median=%.2f (bodies near colliders into Bullet, simulate, contacts, callbacks)\n",
      median(physicsUs));
  std::printf("queries_us_median=%.2f (3 rays, 1 sphere overlap)\n", median(queryUs));
  std::printf("physics_step_us_p95=%.2f\n", p95(frameUs));
  std::printf("physics_step_us_median=%.2f\n", median(frameUs));
  return 0;
}

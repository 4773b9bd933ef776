/*
 * Runs the game world: it owns the objects, delivers their lifecycle callbacks and advances
 * everything one frame at a time in Step. Building code only records objects in built_; when the
 * outermost BuildScope closes, they are woken, and newly enabled behaviours are queued for Start.
 * Inside a frame, destruction and scene changes are only queued and take effect near its end, so
 * the loops over behaviours, delayed calls and tasks can work by index while callbacks change the
 * world. Outside a frame both happen at once.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <unordered_map>

#include "platform/Behaviour.h"
#include "platform/Check.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zk {

namespace {
// Engines nest: each constructor saves the previous engine, and the destructor puts it back if its
// own is still current.
Engine* g_current = nullptr;
// Slack for rounding in summed times, so that something due exactly now is not put off to the next
// frame.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

PrefabRef MakePrefab(std::string name, std::function<GameObject*()> build) {
  return std::make_shared<const Prefab>(Prefab{std::move(name), std::move(build)});
}

// The queues behind delayed calls, tasks, destruction and scenes.
struct Engine::Impl {
  struct InvokeEntry {
    Ref<Behaviour> target;
    const Behaviour* owner;  // identity for cancellation, valid while target lives
    std::string name;
    MethodTable::Fn fn;
    double due;
    double period;
    // Order of scheduling, which decides between calls due at the same time.
    long long seq;
    bool cancelled;
  };
  struct TaskEntry {
    int id;
    Ref<Behaviour> owner;
    const Behaviour* ownerId;
    // The outermost coroutine, which this entry must destroy; root.current is the one to resume.
    Task::Handle top;
    TaskRoot root;
    // Frame in which the task last ran; frame-based waits need a later one.
    long long waitFrame;
    bool stopped;
  };
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };

  std::vector<InvokeEntry> invokes;
  long long invokeSeq = 0;
  std::vector<std::unique_ptr<TaskEntry>> tasks;
  // The task being resumed right now; StopTasks must not destroy its coroutine under it.
  TaskEntry* runningTask = nullptr;
  int nextTaskId = 1;
  std::vector<DelayedDestroy> delayedDestroys;
  std::vector<Ref<GameObject>> destroyQueue;
  std::vector<Component*> componentDestroyQueue;
  std::unordered_map<std::string, std::function<void()>> scenes;
};

Engine::Engine(EngineConfig config)
    : config_(config),
      impl_(std::make_unique<Impl>()),
      random_(config.seed),
      lookRandom_(Random::LookSeed(config.seed)) {
  // Fixed steps are counted off the accumulator one step at a time; a step of 0 never ends.
  ZK_CHECK(config.fixedDeltaTime > 0, "the fixed step must be positive");
  previous_ = g_current;
  g_current = this;
}

Engine::~Engine() {
  // Tear down every object with the usual notifications so behaviours can release things.
  std::vector<GameObject*> roots = roots_;
  // Iterates a copy because FreeObject takes each root out of roots_.
  for (GameObject* r : roots) {
    MarkDestroying(*r);
    FreeObject(*r);
  }
  for (auto& t : impl_->tasks)
    if (t->top) t->top.destroy();
  impl_->tasks.clear();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
  ZK_CHECK(g_current, "no engine is running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

// During fixed steps the clock is the step's own, so a delay requested in FixedUpdate counts from
// fixedTime_.
double Engine::Time() const { return inFixedStep_ ? fixedTime_ : time_; }
float Engine::DeltaTime() const { return inFixedStep_ ? config_.fixedDeltaTime : delta_; }

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* o = owned.get();
  o->engine_ = this;
  // Position in objects_, kept current so that FreeObject can remove the object without a search.
  o->slot_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) {
    o->transform.parent_ = parent;
    parent->children_.push_back(&o->transform);
    o->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  } else {
    roots_.push_back(o);
  }
  if (buildDepth_ > 0) built_.push_back(o);
  return o;
}

size_t Engine::ObjectCount() const { return objects_.size(); }

void Engine::AddRoot(GameObject* o) { roots_.push_back(o); }

void Engine::RemoveRoot(GameObject* o) {
  auto it = std::find(roots_.begin(), roots_.end(), o);
  if (it != roots_.end()) roots_.erase(it);
}

GameObject* Engine::FindRoot(std::string_view name) const {
  for (GameObject* r : roots_)
    if (r->name == name && !r->destroying_) return r;
  return nullptr;
}

namespace {
// An inactive or dying object hides its whole subtree from the search, which goes depth first and
// returns the first match.
GameObject* FindActiveDeep(GameObject& o, std::string_view name) {
  if (!o.ActiveInHierarchy() || o.IsDestroying()) return nullptr;
  if (o.name == name) return &o;
  for (Transform* c : o.transform.Children())
    if (GameObject* f = FindActiveDeep(c->gameObject(), name)) return f;
  return nullptr;
}
}  // namespace

// A plain name is searched at any depth. With "A/B", A must be a root and B is looked up below it;
// if that fails, the next root named A is tried.
GameObject* Engine::Find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (GameObject* r : roots_)
      if (GameObject* f = FindActiveDeep(*r, nameOrPath)) return f;
    return nullptr;
  }
  std::string_view first = nameOrPath.substr(0, slash);
  std::string_view rest = nameOrPath.substr(slash + 1);
  for (GameObject* r : roots_) {
    if (r->name != first || r->destroying_) continue;
    if (Transform* t = r->transform.Find(rest))
      if (t->gameObject().activeInHierarchy_ && !t->gameObject().destroying_) return &t->gameObject();
  }
  return nullptr;
}

void Engine::DontDestroyOnLoad(GameObject* o) {
  if (!o) return;
  GameObject& root = o->transform.Root()->gameObject();
  // The flag goes on the root because SwitchScene looks only at roots, so the whole tree survives
  // with it.
  root.dontDestroyOnLoad_ = true;
}

// ---------------------------------------------------------------- activation

void Engine::OnComponentAttached(Component& c) {
  // Behaviours are registered even while building; until DeliverEnable sets live_ and Start has
  // run, the frame loops pass over them.
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    b->slot_ = behaviours_.size();
    b->registered_ = true;
    behaviours_.push_back(b);
  }
  GameObject& o = c.gameObject();
  if (buildDepth_ > 0) {
    built_.push_back(&o);
    return;
  }
  if (o.activeInHierarchy_ && !o.destroying_) {
    // Set before the call, so that a wake-up triggered from inside Awake cannot run it a second
    // time.
    c.awake_ = true;
    c.Awake();
    // Awake may have disabled or destroyed the component or deactivated its object, so everything
    // is checked again.
    if (c.enabled_ && !c.destroying_ && o.activeInHierarchy_) DeliverEnable(c);
  }
}

void Engine::DeliverEnable(Component& c) {
  // live_ pairs the callbacks: OnEnable is not repeated until DeliverDisable has cleared the flag.
  if (c.live_) return;
  c.live_ = true;
  c.OnEnable();
  // Start is not called here but queued for FlushStarts; the search avoids a second entry when a
  // behaviour is switched off and on before its Start.
  if (auto* b = dynamic_cast<Behaviour*>(&c);
      b && !b->started_ && std::find(pendingStart_.begin(), pendingStart_.end(), b) == pendingStart_.end())
    pendingStart_.push_back(b);
}

void Engine::DeliverDisable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.OnDisable();
}

void Engine::WakeObject(GameObject& o) {
  // Components may be added while waking; index instead of iterating.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    // A callback of an earlier component may have deactivated or destroyed the object, which ends
    // the waking for the rest.
    if (!o.activeInHierarchy_ || o.destroying_) return;
    if (c.destroying_) continue;
    if (!c.awake_) {
      c.awake_ = true;
      c.Awake();
    }
    // Repeated visits do no harm, as awake_ and live_ suppress callbacks already delivered; built_
    // may therefore list an object more than once.
    if (c.enabled_ && !c.destroying_ && o.activeInHierarchy_) DeliverEnable(c);
  }
}

void Engine::WakeTree(GameObject& o) {
  if (!o.activeInHierarchy_ || o.destroying_) return;
  WakeObject(o);
  // Copied because Awake and OnEnable may add, move or remove children.
  std::vector<Transform*> children = o.transform.children_;
  for (Transform* c : children) WakeTree(c->gameObject());
}

void Engine::RefreshActive(GameObject& o, bool parentActive) {
  bool now = parentActive && o.activeSelf_;
  // If the effective state stays the same, so does that of the children, and the walk can stop.
  // Activating an object below an inactive parent ends here, for example.
  if (now == o.activeInHierarchy_) return;
  o.activeInHierarchy_ = now;
  if (!now) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      DeliverDisable(c);
      // Deactivation ends tasks but leaves delayed calls pending.
      if (auto* b = dynamic_cast<Behaviour*>(&c)) StopTasks(*b, 0, true);
    }
  } else if (buildDepth_ == 0) {
    WakeObject(o);
  } else {
    built_.push_back(&o);
  }
  std::vector<Transform*> children = o.transform.children_;
  // Passes the stored flag, not the local one, since callbacks above may have switched the object
  // again.
  for (Transform* c : children) RefreshActive(c->gameObject(), o.activeInHierarchy_);
}

void Engine::ComponentEnabledChanged(Component& c) {
  GameObject& o = c.gameObject();
  if (!o.activeInHierarchy_ || o.destroying_ || c.destroying_) return;
  if (c.enabled_) {
    // OnEnable must not come before Awake, so the object is queued for WakeObject, which delivers
    // both in order.
    if (buildDepth_ > 0 || !c.awake_)
      built_.push_back(&o);
    else
      DeliverEnable(c);
  } else {
    DeliverDisable(c);
  }
}

Engine::BuildScope::BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope() {
  // Only the outermost scope wakes objects; a template built inside another waits until the whole
  // structure stands.
  if (--engine_.buildDepth_ > 0) return;
  std::vector<GameObject*> built;
  // Emptied before waking, so that a build started from an Awake collects its objects in a fresh
  // list.
  built.swap(engine_.built_);
  // Parents were created first, so creation order wakes parents before children.
  for (GameObject* o : built) engine_.WakeObject(*o);
}

// ---------------------------------------------------------------- templates

GameObject* Engine::Build(const PrefabRef& prefab, Transform* parent, const Vector3* position,
                          const Quaternion* rotation) {
  if (!prefab || !prefab->build) {
    Log::Error("Instantiate: empty template");
    return nullptr;
  }
  GameObject* root = nullptr;
  {
    // Placed before the scope closes, so Awake and OnEnable see the final placement.
    BuildScope scope(*this);
    root = prefab->build();
    if (root) {
      // Remembered so that the object itself can later be passed to Instantiate.
      root->prefab_ = prefab;
      if (parent) root->transform.SetParent(parent, false);
      if (position && rotation) root->transform.SetPositionAndRotation(*position, *rotation);
    }
  }
  if (!root) Log::Error("Instantiate: template \"", prefab->name, "\" built nothing");
  return root;
}

GameObject* Engine::Instantiate(const PrefabRef& prefab, Transform* parent) {
  return Build(prefab, parent, nullptr, nullptr);
}

GameObject* Engine::Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation,
                                Transform* parent) {
  return Build(prefab, parent, &position, &rotation);
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
  if (!original.prefab_) {
    Log::Error("Instantiate: \"", original.name, "\" was not made from a template and cannot be copied");
    return nullptr;
  }
  // Builds afresh from the template; changes made to the original since it was built are not
  // carried over.
  return Instantiate(original.prefab_, parent);
}

// ---------------------------------------------------------------- destruction

void Engine::MarkDestroying(GameObject& o) {
  // Marks the whole tree at once, so that objects still waiting to be freed get no more updates,
  // delayed calls or Start.
  o.destroying_ = true;
  for (auto& c : o.components_) c->destroying_ = true;
  for (Transform* c : o.transform.children_) MarkDestroying(c->gameObject());
}

void Engine::Destroy(GameObject* o, float delaySeconds) {
  if (!o || o->destroying_) return;
  if (delaySeconds > 0) {
    // Not marked yet: the object lives on normally until the time comes, and may be destroyed
    // earlier by another call.
    impl_->delayedDestroys.push_back({o, Time() + delaySeconds});
    return;
  }
  MarkDestroying(*o);
  impl_->destroyQueue.emplace_back(o);
  // Inside a frame, callers up the stack may still hold pointers to the object, so freeing waits
  // for RunDestruction in Step.
  if (!stepping_) RunDestruction();
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroying_) return;
  c->destroying_ = true;
  impl_->componentDestroyQueue.push_back(c);
  if (!stepping_) RunDestruction();
}

void Engine::FreeObject(GameObject& o) {
  // Children go first so a parent's OnDestroy still sees a consistent tree above it.
  while (!o.transform.children_.empty()) FreeObject(o.transform.children_.back()->gameObject());
  // All components are disabled and their tasks stopped before the first OnDestroy, which can
  // therefore still reach its sibling components.
  for (auto& c : o.components_) {
    DeliverDisable(*c);
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) StopTasks(*b, 0, true);
  }
  for (auto& c : o.components_)
    if (c->awake_) c->OnDestroy();
  // Systems are told while the object and its components still exist, so they can drop their
  // references.
  for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnObjectDestroyed(o);
  for (auto& c : o.components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->registered_) {
      // Leaves a hole instead of erasing, because erasing would shift the slots of all later
      // behaviours; RunDestruction closes the holes at the end.
      behaviours_[b->slot_] = nullptr;
      behavioursHaveHoles_ = true;
      std::erase(pendingStart_, b);  // it may be queued more than once
    }
  }
  // Detaching also shortens the parent's child list, which the parent's own loop above needs in
  // order to end.
  if (o.transform.parent_)
    o.transform.DetachFromParent();
  else
    RemoveRoot(&o);
  auto it = std::find(built_.begin(), built_.end(), &o);
  while (it != built_.end()) {
    built_.erase(it);
    it = std::find(built_.begin(), built_.end(), &o);
  }
  size_t slot = o.slot_;
  // Moves the last object into the gap: with five objects, freeing slot 1 puts the object from
  // slot 4 there and sets its slot_ to 1.
  if (slot != objects_.size() - 1) {
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
  }
  objects_.pop_back();  // frees o and its components
}

void Engine::RunDestruction() {
  auto& delayed = impl_->delayedDestroys;
  // The index advances only past entries that stay, since erasing moves the next one into place.
  for (size_t i = 0; i < delayed.size();) {
    if (!delayed[i].object) {
      delayed.erase(delayed.begin() + static_cast<long>(i));
    } else if (delayed[i].due <= time_ + kTimeEpsilon) {
      GameObject* o = delayed[i].object;
      delayed.erase(delayed.begin() + static_cast<long>(i));
      if (!o->destroying_) {
        MarkDestroying(*o);
        impl_->destroyQueue.emplace_back(o);
      }
    } else {
      ++i;
    }
  }
  // Repeats because OnDisable and OnDestroy may request further destruction; each round takes the
  // queues by swapping, so new requests land in empty ones.
  while (!impl_->destroyQueue.empty() || !impl_->componentDestroyQueue.empty()) {
    std::vector<Component*> comps;
    comps.swap(impl_->componentDestroyQueue);
    for (Component* c : comps) {
      GameObject& o = c->gameObject();
      if (o.destroying_) continue;  // goes with its object
      DeliverDisable(*c);
      if (auto* b = dynamic_cast<Behaviour*>(c)) StopTasks(*b, 0, true);
      if (c->awake_) c->OnDestroy();
      if (auto* b = dynamic_cast<Behaviour*>(c); b && b->registered_) {
        behaviours_[b->slot_] = nullptr;
        behavioursHaveHoles_ = true;
        std::erase(pendingStart_, b);
      }
      auto it = std::find_if(o.components_.begin(), o.components_.end(),
                             [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      if (it != o.components_.end()) o.components_.erase(it);
    }
    std::vector<Ref<GameObject>> queue;
    queue.swap(impl_->destroyQueue);
    // A queued object may already have gone as the child of an earlier one; its Ref is then empty.
    for (auto& ref : queue)
      if (GameObject* o = ref) FreeObject(*o);
  }
  if (behavioursHaveHoles_) {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    // Closing holes shifts the entries, so slots are renumbered: in [A, null, C], C moves from
    // slot 2 to 1.
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
    behavioursHaveHoles_ = false;
  }
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
  impl_->scenes[std::move(name)] = std::move(builder);
}

void Engine::LoadScene(std::string name) {
  if (!impl_->scenes.count(name)) {
    Log::Error("LoadScene: no scene named \"", name, "\"");
    return;
  }
  // Several requests in one frame leave just the last, which Step carries out after destruction.
  pendingScene_ = std::move(name);
  if (!stepping_) SwitchScene();
}

void Engine::SwitchScene() {
  std::string name;
  // Taking the name clears the request, so it is served once; on frames without a request the name
  // is empty and nothing happens.
  name.swap(pendingScene_);
  if (name.empty()) return;
  std::vector<GameObject*> roots = roots_;
  for (GameObject* r : roots)
    if (!r->dontDestroyOnLoad_ && !r->destroying_) {
      MarkDestroying(*r);
      impl_->destroyQueue.emplace_back(r);
    }
  // The old scene is freed before the new one is built, so its OnDestroy callbacks run while
  // activeScene_ still has the old name.
  RunDestruction();
  activeScene_ = name;
  // Stays open until the function returns, so no Awake runs before the builder has finished the
  // scene.
  BuildScope scope(*this);
  impl_->scenes[name]();
}

// ---------------------------------------------------------------- delayed calls

void Engine::ScheduleInvoke(Behaviour& b, std::string_view method, double delay, double period) {
  const MethodTable* table = b.Methods();
  // The name is resolved now, so a wrong one is reported where the call is requested, not when it
  // would fire.
  MethodTable::Fn fn = table ? table->Lookup(method) : nullptr;
  if (!fn) {
    Log::Error(b.TypeName(), ": no method \"", method, "\" to call later");
    return;
  }
  impl_->invokes.push_back(
      {&b, &b, std::string(method), fn, Time() + std::max(0.0, delay), period, impl_->invokeSeq++, false});
}

void Engine::CancelInvokes(const Behaviour& b, std::string_view method, bool all) {
  // Entries are only flagged: RunInvokes may be in the middle of the list, and erasing would shift
  // its indexes.
  for (auto& e : impl_->invokes)
    if (e.owner == &b && (all || e.name == method)) e.cancelled = true;
}

bool Engine::HasInvoke(const Behaviour& b, std::string_view method, bool any) const {
  for (const auto& e : impl_->invokes)
    if (!e.cancelled && e.owner == &b && e.target && (any || e.name == method)) return true;
  return false;
}

void Engine::RunInvokes() {
  auto& list = impl_->invokes;
  const long long seqLimit = impl_->invokeSeq;
  // Collected before anything is called, so a call scheduled by one of these waits for the next
  // frame, even with zero delay.
  std::vector<size_t> due;
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i].cancelled && list[i].seq < seqLimit && list[i].due <= time_ + kTimeEpsilon) due.push_back(i);
  // Calls run in order of due time, not of scheduling; for equal times the earlier request goes
  // first.
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return list[a].due < list[b].due || (list[a].due == list[b].due && list[a].seq < list[b].seq);
  });
  for (size_t idx : due) {
    // Entries may be appended while calling; re-read by index each time.
    if (list[idx].cancelled) continue;
    Behaviour* target = list[idx].target;
    if (!target || target->destroying_) {
      list[idx].cancelled = true;
      continue;
    }
    MethodTable::Fn fn = list[idx].fn;
    // Flagged before the call, so inside its own method a one-off no longer counts as pending and
    // a new request for it survives.
    if (list[idx].period <= 0) list[idx].cancelled = true;
    fn(*target);
    // Counts from the due time, not from now, so lateness does not add up: with period 0.5, a call
    // due at 1.0 but run at 1.1 is next due at 1.5. It runs at most once a frame, even when
    // several periods have passed.
    if (!list[idx].cancelled && list[idx].period > 0) list[idx].due += list[idx].period;
  }
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const Impl::InvokeEntry& e) { return e.cancelled || !e.target; }),
             list.end());
}

// ---------------------------------------------------------------- tasks

namespace detail {
void SetWait(TaskRoot* root, TaskWait wait) {
  if (root) root->wait = std::move(wait);
}
double ScaledNow() { return Engine::Current().Time(); }
double UnscaledNow() { return Engine::Current().UnscaledTime(); }
}  // namespace detail

int Engine::StartTask(Behaviour& owner, Task::Handle handle) {
  // By this point the engine owns the handle, so a refused task has to be destroyed here.
  if (!owner.gameObject().activeInHierarchy_ || owner.destroying_) {
    Log::Warn(owner.TypeName(), " on \"", owner.gameObject().name, "\": a task cannot start while inactive");
    handle.destroy();
    return -1;
  }
  auto entry = std::make_unique<Impl::TaskEntry>();
  Impl::TaskEntry* e = entry.get();
  e->id = impl_->nextTaskId++;
  e->owner = &owner;
  e->ownerId = &owner;
  e->top = handle;
  // Starting counts as running in this frame, so a task begun in Update that waits for the next
  // frame is not resumed by this frame's RunTasks.
  e->waitFrame = frameCount_;
  e->stopped = false;
  handle.promise().root = &e->root;
  e->root.current = handle;
  // Listed before the first resume, so that the task can be stopped from within; the entry is on
  // the heap, so e stays valid if the vector grows.
  impl_->tasks.push_back(std::move(entry));
  // A task may start another, so the outer one is restored afterwards.
  Impl::TaskEntry* outer = impl_->runningTask;
  impl_->runningTask = e;
  e->root.current.resume();
  impl_->runningTask = outer;
  return e->id;
}

void Engine::StopTasks(const Behaviour& owner, int id, bool all) {
  for (auto& t : impl_->tasks) {
    if (t->ownerId != &owner || t->stopped || (!all && t->id != id)) continue;
    t->stopped = true;
    // A task that stops itself is freed after it suspends, never from inside.
    if (t.get() != impl_->runningTask && t->top) {
      t->top.destroy();
      t->top = {};
    }
  }
}

void Engine::RunTasks() {
  auto& tasks = impl_->tasks;
  // Tasks started during the loop have already run up to their first wait and are left for the
  // next frame.
  const size_t count = tasks.size();
  for (size_t i = 0; i < count; ++i) {
    Impl::TaskEntry* e = tasks[i].get();
    if (e->stopped || e->root.done || !e->owner) continue;
    TaskWait& w = e->root.wait;
    bool ready = false;
    switch (w.kind) {
      case TaskWait::Kind::None: ready = true; break;
      case TaskWait::Kind::NextFrame: ready = frameCount_ > e->waitFrame; break;
      case TaskWait::Kind::Seconds: ready = time_ + kTimeEpsilon >= w.due; break;
      case TaskWait::Kind::RealSeconds: ready = unscaledTime_ + kTimeEpsilon >= w.due; break;
      // The condition is first tested in a later frame than the one in which the wait began, even
      // if it already holds.
      case TaskWait::Kind::Until: ready = frameCount_ > e->waitFrame && w.until && w.until(); break;
    }
    if (!ready) continue;
    // Cleared before resuming, because the task sets its next wait during the call; clearing
    // afterwards would wipe that out.
    e->root.wait = {};
    e->waitFrame = frameCount_;
    Impl::TaskEntry* outer = impl_->runningTask;
    impl_->runningTask = e;
    e->root.current.resume();
    impl_->runningTask = outer;
    e->waitFrame = frameCount_;
  }
  // Coroutines are destroyed and entries erased only after the loop, when none of these tasks is
  // being resumed from here and the indexes no longer matter.
  for (auto& t : tasks) {
    if ((t->stopped || t->root.done || !t->owner) && t->top) {
      t->top.destroy();
      t->top = {};
    }
  }
  tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                             [](const std::unique_ptr<Impl::TaskEntry>& t) { return !t->top; }),
              tasks.end());
}

// ---------------------------------------------------------------- frame loop

void Engine::FlushStarts() {
  // A Start may enable further behaviours, which the next round picks up. The limit of 16 keeps an
  // endless chain from hanging the frame; what remains waits for the next flush.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    std::vector<Behaviour*> pending;
    pending.swap(pendingStart_);
    for (size_t i = 0; i < pending.size(); ++i) {
      Behaviour* b = pending[i];
      // A behaviour freed by an earlier Start is no longer in behaviours_.
      if (!b || !b->registered_ || b->slot_ >= behaviours_.size() || behaviours_[b->slot_] != b) continue;
      // A behaviour disabled before its Start is dropped here; DeliverEnable queues it again
      // later.
      if (b->started_ || !b->live_ || b->destroying_) continue;
      b->started_ = true;
      b->Start();
    }
  }
}

void Engine::RunFixedSteps() {
  const double step = config_.fixedDeltaTime;
  // Runs as many whole steps as the time allows and keeps the rest: with a step of 0.02 and 0.05
  // accumulated, two steps run and 0.01 remains.
  while (accumulator_ + kTimeEpsilon >= step) {
    accumulator_ -= step;
    fixedTime_ += step;
    ++fixedStepCount_;
    inFixedStep_ = true;
    FlushStarts();
    // Behaviours added during the loop get their first FixedUpdate in a later step, after
    // FlushStarts has run their Start.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->live_ && b->started_ && !b->destroying_) b->FixedUpdate();
    }
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->FixedStep(static_cast<float>(step));
    // A separate loop, so that every system has finished the step before the first follow-up runs.
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->AfterFixedStep();
    inFixedStep_ = false;
  }
}

void Engine::Step(float frameSeconds) {
  // A frame started from inside a frame would run the phases of both interleaved.
  ZK_CHECK(!stepping_, "Step called from inside a frame");
  stepping_ = true;
  ++frameCount_;
  unscaledDelta_ = std::max(0.f, frameSeconds);
  unscaledTime_ += unscaledDelta_;
  // The cap limits how far the game moves after a stall, and so how many fixed steps follow. With
  // a cap of 0.1 and a time scale of 0.5, a frame of 0.3 advances scaled time by 0.05 but unscaled
  // time by the full 0.3.
  delta_ = std::min(unscaledDelta_, config_.maximumDeltaTime) * timeScale_;
  time_ += delta_;
  accumulator_ += delta_;

  for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->BeginFrame();
  RunFixedSteps();

  input_.BeginFrame(unscaledTime_);
  for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->ProcessInput();
  for (const std::string& click : input_.ClickRequests())
    if (!input_.clickHandler || !input_.clickHandler(click))
      Log::Warn("click ", click, ": no active, interactable button matches; skipped");

  // Starts behaviours enabled by fixed steps or input, so that they take part in this frame's
  // Update.
  FlushStarts();
  {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->live_ && b->started_ && !b->destroying_) b->Update();
    }
  }
  RunInvokes();
  RunTasks();
  // Covers behaviours enabled by Update, delayed calls or tasks, so their Start precedes
  // LateUpdate.
  FlushStarts();
  {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->live_ && b->started_ && !b->destroying_) b->LateUpdate();
    }
  }
  for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Animate(delta_);
  // From here on no behaviour loop is running, so objects can be freed. The scene switch follows,
  // and Render already draws the new scene.
  RunDestruction();
  SwitchScene();
  for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Render();
  stepping_ = false;
}

}  // namespace zk

#pragma once
// The engine: owns every object, runs the frame loop, keeps time, delayed calls,
// tasks, the random generator, input and the platform systems.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Task.h"

namespace zk {

class Behaviour;
class Component;
class GameObject;
class Transform;
struct TaskRoot;

/// A template: a named factory that builds a fresh object tree and returns its root.
struct Prefab {
  std::string name;
  std::function<GameObject*()> build;
};
using PrefabRef = std::shared_ptr<const Prefab>;
/// Makes a template from a name and a factory.
PrefabRef MakePrefab(std::string name, std::function<GameObject*()> build);

/// A platform facility that takes part in the frame loop (physics, animation,
/// audio, rendering, network polling). Each hook runs once per phase, in the
/// order the systems were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Systems may be added at any time; one added during a phase joins from the next hook on.
  /// Start of the frame, before the fixed steps (network polling, audio).
  virtual void BeginFrame() {}
  /// Inside each fixed step, after every FixedUpdate: advance the simulation.
  virtual void FixedStep(float /*stepSeconds*/) {}
  /// After the simulation of each fixed step: deliver contacts and triggers.
  virtual void AfterFixedStep() {}
  /// After the fixed steps, before Update: deliver input events.
  virtual void ProcessInput() {}
  /// After every LateUpdate: sample animations (scaled frame time).
  virtual void Animate(float /*deltaSeconds*/) {}
  /// After destruction: draw the frame (desktop only).
  virtual void Render() {}
  /// An object is about to be freed; drop anything that points at it.
  virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

struct EngineConfig {
  float fixedDeltaTime = 0.02f;
  /// A single frame never advances scaled time by more than this.
  float maximumDeltaTime = 1.f / 3.f;
  uint64_t seed = 1;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine that game code talks to (the most recently created live one).
  static Engine& Current();
  static Engine* CurrentOrNull();

  /// Runs one frame of frameSeconds real time:
  ///   begin frame -> fixed steps (FixedUpdate, simulation, contacts) -> input ->
  ///   Update -> delayed calls -> tasks -> LateUpdate -> animation -> destruction ->
  ///   scene change -> render.
  void Step(float frameSeconds);

  // --- time ---
  /// Scaled seconds since the engine started (inside a fixed step: the fixed time).
  double Time() const;
  double UnscaledTime() const { return unscaledTime_; }
  /// Scaled frame time; inside FixedUpdate it is the fixed step.
  float DeltaTime() const;
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  float FixedDeltaTime() const { return config_.fixedDeltaTime; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  long long FrameCount() const { return frameCount_; }
  long long FixedStepCount() const { return fixedStepCount_; }
  bool InFixedStep() const { return inFixedStep_; }

  // --- objects ---
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  /// Destruction happens at the end of the frame step (or after delay seconds of
  /// scaled time); from now on nothing of the object is called.
  void Destroy(GameObject* object, float delaySeconds = 0);
  void Destroy(Component* component);
  /// Keeps a root object (and its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject* object);
  const std::vector<GameObject*>& Roots() const { return roots_; }
  GameObject* FindRoot(std::string_view name) const;
  /// First active object named so, or reached by a path of names from a root.
  GameObject* Find(std::string_view nameOrPath) const;
  size_t ObjectCount() const;

  // --- templates ---
  /// Builds a copy of the template under parent, keeping the template's local placement.
  GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
  /// Builds a copy at a world position and rotation.
  GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  /// A copy of an object is a new run of the template it came from (nullptr if none).
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

  /// While a build scope is open, new objects and components are not woken; when
  /// the outermost scope closes, every object built in it that is active receives
  /// Awake and OnEnable, parents before children.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  // --- scenes ---
  void RegisterScene(std::string name, std::function<void()> builder);
  /// Replaces the current scene at the end of this frame step (or at once if not stepping).
  void LoadScene(std::string name);
  const std::string& ActiveScene() const { return activeScene_; }

  // --- systems ---
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  RandomGenerator& Rng() { return random_; }
  /// The stream for looks only, from the same seed (see LookRandom).
  RandomGenerator& LookRng() { return lookRandom_; }
  Input& GetInput() { return input_; }
  const EngineConfig& Config() const { return config_; }

  // --- used by Behaviour ---
  void ScheduleInvoke(Behaviour& b, std::string_view method, double delay, double period);
  void CancelInvokes(const Behaviour& b, std::string_view method, bool all);
  bool HasInvoke(const Behaviour& b, std::string_view method, bool any) const;
  /// Takes ownership of a task's coroutine and runs it up to its first wait.
  int StartTask(Behaviour& owner, Task::Handle handle);
  void StopTasks(const Behaviour& owner, int id, bool all);

 private:
  friend class GameObject;
  friend class Component;
  struct Impl;

  GameObject* Build(const PrefabRef& prefab, Transform* parent, const Vector3* position,
                    const Quaternion* rotation);
  void Register(GameObject* object);
  void OnComponentAttached(Component& c);
  void WakeTree(GameObject& root);
  void WakeObject(GameObject& o);
  void RefreshActive(GameObject& o, bool parentActive);
  void ComponentEnabledChanged(Component& c);
  void DeliverEnable(Component& c);
  void DeliverDisable(Component& c);
  void MarkDestroying(GameObject& o);
  void FlushStarts();
  void RunFixedSteps();
  void RunInvokes();
  void RunTasks();
  void RunDestruction();
  void FreeObject(GameObject& o);
  void SwitchScene();
  void RemoveRoot(GameObject* o);
  void AddRoot(GameObject* o);

  EngineConfig config_;
  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<GameObject*> built_;  // built inside an open build scope
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  RandomGenerator random_;
  RandomGenerator lookRandom_;
  Input input_;
  std::string activeScene_;
  std::string pendingScene_;
  Engine* previous_ = nullptr;

  double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0;
  double accumulator_ = 0;
  float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  long long frameCount_ = 0, fixedStepCount_ = 0;
  int buildDepth_ = 0;
  bool inFixedStep_ = false;
  bool stepping_ = false;
  bool destroyPending_ = false;
  bool behavioursHaveHoles_ = false;
};

/// Game-facing time queries of the current engine.
struct Time {
  static float DeltaTime() { return Engine::Current().DeltaTime(); }
  static float UnscaledDeltaTime() { return Engine::Current().UnscaledDeltaTime(); }
  static float FixedDeltaTime() { return Engine::Current().FixedDeltaTime(); }
  static float TimeScale() { return Engine::Current().TimeScale(); }
  static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
  /// Scaled seconds since start.
  static double Now() { return Engine::Current().Time(); }
  static double UnscaledNow() { return Engine::Current().UnscaledTime(); }
  static long long FrameCount() { return Engine::Current().FrameCount(); }
};

/// Game-facing random numbers from the engine's one generator.
struct Random {
  /// Uniform integer in [min, max); min when max <= min.
  static int Range(int min, int max) { return Engine::Current().Rng().Range(min, max); }
  /// Uniform float in [min, max], both ends included.
  static float Range(float min, float max) { return Engine::Current().Rng().Range(min, max); }
  static float Value() { return Engine::Current().Rng().Value(); }
  static void InitState(uint64_t seed) {
    Engine::Current().Rng().Seed(seed);
    Engine::Current().LookRng().Seed(LookSeed(seed));
  }
  /// The seed of the looks' stream that goes with a world seed.
  static constexpr uint64_t LookSeed(uint64_t seed) { return seed ^ 0x9E3779B97F4A7C15ull; }
};

/// Draws for looks only (the wandering horizon, blinking lights, idle props, a
/// sound picked from a list): a stream of its own from the same seed, so that a
/// player switching an effect off, or an effect added to the scene, never moves
/// the draws that the game's rules and the track layout make.
struct LookRandom {
  /// Uniform integer in [min, max); min when max <= min.
  static int Range(int min, int max) { return Engine::Current().LookRng().Range(min, max); }
  /// Uniform float in [min, max], both ends included.
  static float Range(float min, float max) { return Engine::Current().LookRng().Range(min, max); }
};

/// Free-function forms matching the way game code is written.
inline GameObject* Instantiate(const PrefabRef& p, Transform* parent = nullptr) {
  return Engine::Current().Instantiate(p, parent);
}
inline GameObject* Instantiate(const PrefabRef& p, Vector3 pos, Quaternion rot, Transform* parent = nullptr) {
  return Engine::Current().Instantiate(p, pos, rot, parent);
}
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return Engine::Current().Instantiate(original, parent);
}
inline void Destroy(GameObject* o, float delay = 0) { Engine::Current().Destroy(o, delay); }
inline void Destroy(Component* c) { Engine::Current().Destroy(c); }

}  // namespace zk

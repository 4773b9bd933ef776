#pragma once
// Resumable tasks as C++20 coroutines. A task runs on the game thread; each wait
// hands control back to the frame loop, which resumes it in its task phase.
//
//   Task Blink() {
//     co_await WaitForSeconds{0.5f};
//     co_await WaitUntil{[&] { return request.IsDone(); }};
//     co_await OtherTask();          // runs another task to its end
//   }

#include <coroutine>
#include <functional>
#include <utility>

namespace zk {

/// What the innermost running coroutine of a task waits for.
struct TaskWait {
  enum class Kind { None, NextFrame, Seconds, RealSeconds, Until };
  Kind kind = Kind::None;
  double due = 0;  // scaled or unscaled time, by kind
  std::function<bool()> until;
};

/// Shared by all coroutines of one started task: which one runs and what it waits for.
struct TaskRoot {
  std::coroutine_handle<> current;
  TaskWait wait;
  bool done = false;
};

class Task {
 public:
  struct promise_type {
    TaskRoot* root = nullptr;
    std::coroutine_handle<> continuation;

    Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        promise_type& p = h.promise();
        if (p.continuation) {
          if (p.root) p.root->current = p.continuation;
          return p.continuation;
        }
        if (p.root) p.root->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a task runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    promise_type& child = handle_.promise();
    child.root = parent.promise().root;
    child.continuation = parent;
    if (child.root) child.root->current = handle_;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
/// Records a wait on the task's root; the scheduler resumes the root's current coroutine.
void SetWait(TaskRoot* root, TaskWait wait);
double ScaledNow();
double UnscaledNow();
}  // namespace detail

/// Waits until this many seconds of scaled time have passed.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const {
    detail::SetWait(h.promise().root, {TaskWait::Kind::Seconds, detail::ScaledNow() + seconds, {}});
  }
  void await_resume() const noexcept {}
};

/// Waits this many seconds of real (unscaled) time, so it runs while paused.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const {
    detail::SetWait(h.promise().root, {TaskWait::Kind::RealSeconds, detail::UnscaledNow() + seconds, {}});
  }
  void await_resume() const noexcept {}
};

/// Waits until the next frame's task phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const {
    detail::SetWait(h.promise().root, {TaskWait::Kind::NextFrame, 0, {}});
  }
  void await_resume() const noexcept {}
};

/// Waits until the predicate holds, checked once per frame (starting with the next).
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) {
    detail::SetWait(h.promise().root, {TaskWait::Kind::Until, 0, std::move(predicate)});
  }
  void await_resume() const noexcept {}
};

}  // namespace zk

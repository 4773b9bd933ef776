#pragma once
// Base of everything the engine owns (objects and components), and the weak
// handle that game code keeps instead of raw pointers.

#include <memory>
#include <type_traits>

#include "platform/Check.h"

namespace zk {

/// Shared flag that outlives its object, so stored handles can tell it is gone.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<LifeToken>& Life() const { return life_; }

 private:
  std::shared_ptr<LifeToken> life_;
};

/// Weak handle to an engine object or component: reads as empty once the
/// target has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->Life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.Get()) {}

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  /// The target; the handle must not be empty (test it first where it may be).
  T* operator->() const {
    T* p = Get();
    ZK_CHECK(p, "use of an empty or destroyed handle");
    return p;
  }
  T& operator*() const { return *operator->(); }
  operator T*() const { return Get(); }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace zk

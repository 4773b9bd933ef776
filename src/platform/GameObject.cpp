/*
 * Keeps an object's flags, component list and place among the roots, and leaves the consequences
 * to the engine. A new active flag, parent or enabled state is stored before the engine is told,
 * so its refresh works from the new state. These calls go through engine_ unchecked, so it must be
 * set first.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"

namespace zk {

GameObject::GameObject(std::string n) : name(std::move(n)), transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Engine::Current().Find(nameOrPath); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* p = transform.Parent();
  engine_->RefreshActive(*this, p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // The owner is set and the list holds the component before the engine hears of it, so the engine
  // can already reach its object.
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_->OnComponentAttached(ref);
}

void GameObject::OnParentChanged(bool wasRoot) {
  const Transform* p = transform.Parent();
  if (wasRoot && p) engine_->RemoveRoot(this);
  if (!wasRoot && !p) engine_->AddRoot(this);
  engine_->RefreshActive(*this, p ? p->gameObject().activeInHierarchy_ : true);
}

int GameObject::RootIndex() const {
  const auto& roots = engine_->Roots();
  auto it = std::find(roots.begin(), roots.end(), this);
  return static_cast<int>(it - roots.begin());
}

void GameObject::SetRootIndex(int index) {
  engine_->RemoveRoot(this);
  auto& roots = engine_->roots_;
  // The object has left the list by now: moving the first of three roots to index 9 clamps to 2,
  // the end.
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, this);
}

Transform& Component::transform() const { return owner_->transform; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->engine_->ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return live_ && !destroying_; }

}  // namespace zk

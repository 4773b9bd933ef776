/*
 * Keeps a tree of transforms whose local values are the source of truth and whose world matrix and
 * rotation are caches. Setters write local values, converting from world space where needed, then
 * call MarkDirty, which invalidates the whole subtree. World getters rebuild lazily, asking the
 * parent first. Children are raw pointers in sibling order, and the sibling order of roots is left
 * to the owning GameObject.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace zk {

namespace {
// One counter serves all transforms, so a new version is larger than any handed out before,
// whichever transform got it.
uint64_t NextVersion() {
  static uint64_t counter = 1;
  return ++counter;
}
}  // namespace

void Transform::MarkDirty() {
  worldDirty_ = true;
  rotationDirty_ = true;
  version_ = NextVersion();
  // Descends even into children that are already dirty, since their versions must still grow.
  for (Transform* c : children_) c->MarkDirty();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Follows the first child matching each part and does not back up: with two children named "a",
// "a/b" is sought only under the first. An empty path gives nullptr, and a trailing slash is
// ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (c->owner_.name == part) {
        next = c;
        break;
      }
    }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// Looks through a child's whole subtree before its next sibling, so a deep match in the first
// child wins over a direct second child.
Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->owner_.name == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.RootIndex();
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    owner_.SetRootIndex(index);
    return;
  }
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  // Clamped after the erase: with four children the list now holds three, so index 3 means last.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// Any index beyond the list would do for a child, because SetSiblingIndex clamps it.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Only unlinks the two sides; SetParent does the owner notification and the dirty marking.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  Vector3 wp;
  Quaternion wr;
  Vector3 ws;
  // The world placement must be read while the old parent is still linked.
  if (worldPositionStays) {
    wp = Position();
    wr = Rotation();
    ws = LossyScale();
  }
  bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_.OnParentChanged(wasRoot);
  if (worldPositionStays) {
    Quaternion inv = parent_ ? Quaternion::Inverse(parent_->Rotation()) : Quaternion{};
    Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::One();
    // A parent scale of 0 cannot be divided out, so the world scale is kept as the local one.
    // Otherwise a world scale of 6 under a parent scale of 2 becomes 3.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
    localRotation_ = (inv * wr).Normalized();
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.Normalized();
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::SetLocalPlacement(Vector3 position, Quaternion rotation, Vector3 scale) {
  localPosition_ = position;
  localRotation_ = rotation.Normalized();
  localScale_ = scale;
  MarkDirty();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  if (worldDirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

// Built from the chain of quaternions rather than taken from the matrix, so scale does not enter
// into it. It has its own dirty flag because either cache may be read without the other.
Quaternion Transform::Rotation() const {
  if (rotationDirty_) {
    worldRotation_ = parent_ ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_;
    rotationDirty_ = false;
  }
  return worldRotation_;
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkDirty();
}

void Transform::SetRotation(Quaternion q) {
  localRotation_ = parent_ ? (Quaternion::Inverse(parent_->Rotation()) * q).Normalized() : q.Normalized();
  MarkDirty();
}

// The order does not matter: each call changes only its own local value, measured against the
// parent.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

void Transform::Translate(Vector3 delta, Space space) {
  // Turns the step by the world rotation but does not scale it, so the distance moved ignores the
  // object's scale.
  if (space == Space::Self) delta = TransformDirection(delta);
  SetPosition(Position() + delta);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion r = Quaternion::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * Rotation());
}

}  // namespace zk

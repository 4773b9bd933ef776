#pragma once
// The live instances of one kind of scene component (renderers, cameras,
// lights), kept so that the renderer never walks the object tree. Components
// join when they are enabled and active, and leave when they are not.

#include <cstddef>
#include <vector>

namespace zk {

template <class T>
class Registry {
 public:
  /// Adds item unless it is already listed.
  void Add(T* item, size_t& slot) {
    if (slot != kNone) return;
    slot = items_.size();
    items_.push_back(item);
  }
  /// Removes item if listed; the last entry takes its place (order is not kept).
  void Remove(T* item, size_t& slot) {
    if (slot == kNone || slot >= items_.size() || items_[slot] != item) return;
    T* last = items_.back();
    items_[slot] = last;
    SlotOf(last) = slot;
    items_.pop_back();
    slot = kNone;
  }
  const std::vector<T*>& Items() const { return items_; }

  static constexpr size_t kNone = static_cast<size_t>(-1);

 private:
  static size_t& SlotOf(T* item) { return item->registrySlot_; }
  std::vector<T*> items_;
};

}  // namespace zk

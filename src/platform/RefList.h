#pragma once
// Lists of registered components kept as weak handles: an engine system walks
// them every frame while components join and leave, so leaving only empties an
// entry and Compact drops the empty ones (and those whose object is gone) when
// no walk is under way.

#include <algorithm>
#include <vector>

#include "platform/Object.h"

namespace zk::RefList {

/// Adds item unless it is listed already.
template <class T>
void Add(std::vector<Ref<T>>& list, T& item) {
  for (const Ref<T>& r : list)
    if (r.Get() == &item) return;
  list.emplace_back(&item);
}

/// Empties item's entry in place; positions stay, so a walk by index goes on safely.
template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
  for (Ref<T>& r : list)
    if (r.Get() == &item) r.Reset();
}

/// Drops the emptied entries and those whose object is destroyed.
template <class T>
void Compact(std::vector<Ref<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

}  // namespace zk::RefList

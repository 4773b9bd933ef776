#pragma once
// The values a preference backend holds in memory: each key an integer or a
// string. Shared by the memory backend and the database backend's cache.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zk {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceValueMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The value of key when it holds a T; nothing when it is absent or of the other type.
template <class T>
std::optional<T> FindPreference(const PreferenceValueMap& values, std::string_view key) {
  auto it = values.find(key);
  if (it == values.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
  return std::get<T>(it->second);
}

}  // namespace zk

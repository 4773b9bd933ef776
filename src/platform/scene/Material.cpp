/*
 * Stores named material properties in two small unsorted lists, one for floats and one for
 * colours, searched from the front by exact name. Setters overwrite an existing entry or append a
 * new one, so a name occurs at most once per list. Getters return the fallback without storing it.
 */
#include "platform/scene/Material.h"

#include <algorithm>

namespace zk {

namespace {
template <class V>
auto FindProperty(V& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
}  // namespace

float Material::GetFloat(std::string_view property, float fallback) const {
  auto it = FindProperty(floats_, property);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = FindProperty(floats_, property);
  if (it == floats_.end())
    floats_.emplace_back(std::string(property), value);
  else
    it->second = value;
}

Color Material::GetColor(std::string_view property, Color fallback) const {
  auto it = FindProperty(colors_, property);
  return it == colors_.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
  auto it = FindProperty(colors_, property);
  if (it == colors_.end())
    colors_.emplace_back(std::string(property), value);
  else
    it->second = value;
}

// The lists are independent, so true does not tell whether GetFloat or GetColor would find the
// name.
bool Material::HasProperty(std::string_view property) const {
  return FindProperty(floats_, property) != floats_.end() || FindProperty(colors_, property) != colors_.end();
}

}  // namespace zk

/*
 * Stores each distinct name once, in a set whose nodes never move, so equal names compare as equal
 * pointers.
 */
#include "platform/render/materials/property_id.h"

#include <set>

namespace Engine {

PropertyId::PropertyId(std::string_view name) {
  static std::set<std::string, std::less<>> names;
  const auto known = names.find(name);
  name_ = &*(known != names.end() ? known : names.emplace(name).first);
}

}  // namespace Engine

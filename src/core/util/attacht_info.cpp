#include "core/util/attacht_info.h"

namespace Tessark {

void AttachtInfoKeyValue::Declare(Class<AttachtInfoKeyValue>& c) {
  c.Name("AttachtInfoKeyValue").Base<HostObject>();
  c.Constructor<AttachtInfo::Text, AttachtInfo::Text>();
  c.Field<&AttachtInfoKeyValue::key>("key");
  c.Field<&AttachtInfoKeyValue::value>("value");
}

bool AttachtInfo::HasFindKey(const Shared<AttachtInfoKeyValue>& entry) const {
  return entry && entry->key == find_key;
}

Shared<AttachtInfoKeyValue> AttachtInfo::Find(const Text& key) {
  find_key = key;
  const auto found =
      std::ranges::find_if(param.items(), std::bind_front(&AttachtInfo::HasFindKey, this));
  return found == param.items().end() ? nullptr : *found;
}

AttachtInfo::Text AttachtInfo::GetValue(const Text& key) {
  const Shared<AttachtInfoKeyValue> entry = Find(key);
  return entry ? entry->value : std::nullopt;
}

void AttachtInfo::SetValue(const Text& key, const Text& value) {
  const Shared<AttachtInfoKeyValue> entry = Find(key);
  if (!value) {
    std::erase_if(param.items(), std::bind_front(&AttachtInfo::HasFindKey, this));
  } else if (entry) {
    entry->value = value;
  } else {
    param.Add(Make<AttachtInfoKeyValue>(key, value));
  }
}

void AttachtInfo::Declare(Class<AttachtInfo>& c) {
  c.Name("Tessark.AttachtInfo").Base<ScriptComponent>();
  c.Field<&AttachtInfo::param>("param");
  c.Method<&AttachtInfo::GetValue>("GetValue");
  c.Method<&AttachtInfo::SetValue>("SetValue");
}

}  // namespace Tessark

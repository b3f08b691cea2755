#pragma once

#include <optional>
#include <string>

#include "core/engine.h"

namespace Tessark {

/// A key and a value of node information, either of which may be none.
struct AttachtInfoKeyValue : HostObject {
  std::optional<std::string> key;
  std::optional<std::string> value;

  AttachtInfoKeyValue() = default;
  AttachtInfoKeyValue(std::optional<std::string> k, std::optional<std::string> v)
      : key(std::move(k)), value(std::move(v)) {}

  static void Declare(Class<AttachtInfoKeyValue>& c);
};

/// Tags a scene object with texts by key. Of several entries with one key the first counts.
class AttachtInfo : public ScriptComponent {
 public:
  using Text = std::optional<std::string>;

  List<Shared<AttachtInfoKeyValue>> param;

  Text GetValue(const Text& key);

  /// No value removes every entry with the key.
  void SetValue(const Text& key, const Text& value);

  static void Declare(Class<AttachtInfo>& c);

 private:
  bool HasFindKey(const Shared<AttachtInfoKeyValue>& entry) const;
  Shared<AttachtInfoKeyValue> Find(const Text& key);

  Text find_key;
};

}  // namespace Tessark

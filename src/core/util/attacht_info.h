#pragma once

#include <optional>
#include <string>

#include "core/engine.h"

namespace Tessark {

/// A key and a value of node information, either of which may be none.
struct AttachtInfoKeyValue : HostObject {
  /// The entry's key; may be nil.
  std::optional<std::string> key;
  /// The entry's value; may be nil.
  std::optional<std::string> value;

  AttachtInfoKeyValue() = default;
  /// An entry of key `k` and value `v`.
  AttachtInfoKeyValue(std::optional<std::string> k, std::optional<std::string> v)
      : key(std::move(k)), value(std::move(v)) {}

  static void Declare(Class<AttachtInfoKeyValue>& c);
};

/// Tags a scene object with texts by key. Of several entries with one key the first counts.
class AttachtInfo : public ScriptComponent {
 public:
  using Text = std::optional<std::string>;

  /// The entries, as authored or set.
  List<Shared<AttachtInfoKeyValue>> param;

  /// The value of the first entry with the key, or nil.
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

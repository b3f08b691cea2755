#pragma once

#include <cstdint>
#include <vector>

#include "core/engine.h"

namespace Tessark {

/// Keeps alive the shared host objects that one state's userdata stand for. Slots are used again,
/// but the key of a removed entry never finds another.
class ObjectTable {
 public:
  Handle Add(Shared<HostObject> object);
  void Remove(Handle key);
  void Clear();

  /// Null for a key whose entry has been removed.
  const Shared<HostObject>* Find(Handle key) const {
    const bool holds = key.slot < slots_.size() && slots_[key.slot].generation == key.generation;
    return holds && slots_[key.slot].object ? &slots_[key.slot].object : nullptr;
  }

  size_t size() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Shared<HostObject> object;
    uint32_t generation = 1;
  };

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace Tessark

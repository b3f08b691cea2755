#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class HostObject;

/// Names one scene object or component for ever: once that is destroyed, it resolves to nothing.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

/// Owns every scene object and component.
class HandleTable {
 public:
  static HostObject* Resolve(Handle handle) {
    if (handle.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.slot];
    return slot.generation == handle.generation ? slot.object.get() : nullptr;
  }

  /// Takes the object and gives it its handle.
  static void Add(std::unique_ptr<HostObject> object);

  /// Ends the object's handle. Its memory stays until `Reclaim`, so running code can return.
  static void Retire(HostObject& object);

  /// Frees the retired objects; called between frames.
  static void Reclaim();

 private:
  struct Slot {
    std::unique_ptr<HostObject> object;
    uint32_t generation;
  };

  static std::vector<Slot> slots_;
};

}  // namespace Engine

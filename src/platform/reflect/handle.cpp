/*
 * Keeps objects in reusable slots, each with a generation that a handle must match. Retiring an
 * object raises the generation, so old handles stop resolving at once, while the object itself
 * waits in `retired` until `Reclaim`.
 */
#include "platform/reflect/handle.h"

#include "platform/reflect/host_object.h"

namespace Engine {
namespace {

std::vector<uint32_t> free_slots;
std::vector<std::unique_ptr<HostObject>> retired;

}  // namespace

std::vector<HandleTable::Slot> HandleTable::slots_;

void HandleTable::Add(std::unique_ptr<HostObject> object) {
  if (free_slots.empty()) {
    free_slots.push_back(static_cast<uint32_t>(slots_.size()));
    // Starts at generation 1, since 0 marks an empty handle.
    slots_.push_back({nullptr, 1});
  }
  const uint32_t index = free_slots.back();
  free_slots.pop_back();
  object->handle_ = {index, slots_[index].generation};
  slots_[index].object = std::move(object);
}

void HandleTable::Retire(HostObject& object) {
  Slot& slot = slots_[object.handle_.slot];
  object.MarkGone();
  retired.push_back(std::move(slot.object));
  // A slot whose generations have run out is never used again.
  if (++slot.generation != 0) free_slots.push_back(object.handle_.slot);
}

void HandleTable::Reclaim() {
  // A destructor may retire more.
  while (!retired.empty()) {
    // Taken out of the vector before it is destroyed, as its destructor may push to `retired`.
    const std::unique_ptr<HostObject> object = std::move(retired.back());
    retired.pop_back();
  }
}

}  // namespace Engine

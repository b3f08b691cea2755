#include "core/lua/object_table.h"

namespace Tessark {

Handle ObjectTable::Add(Shared<HostObject> object) {
  if (free_.empty()) {
    free_.push_back(static_cast<uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  const uint32_t index = free_.back();
  free_.pop_back();
  slots_[index].object = std::move(object);
  return {index, slots_[index].generation};
}

void ObjectTable::Remove(Handle key) {
  if (!Find(key)) return;
  // The object goes last, when the table is whole again: its destructor may come back here.
  const Shared<HostObject> removed = std::move(slots_[key.slot].object);
  if (++slots_[key.slot].generation != 0) free_.push_back(key.slot);
}

void ObjectTable::Clear() {
  free_.clear();
  const std::vector<Slot> removed = std::move(slots_);
}

}  // namespace Tessark

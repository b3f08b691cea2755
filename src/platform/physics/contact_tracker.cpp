#include "platform/physics/contact_tracker.h"

#include <algorithm>

namespace Engine {
namespace {

/// Slots are enough: a collider's contacts end before another can take its slot.
uint64_t KeyOf(const Contact& contact) {
  const uint64_t low = std::min(contact.a.handle().slot, contact.b.handle().slot);
  const uint64_t high = std::max(contact.a.handle().slot, contact.b.handle().slot);
  return high << 32 | (low ^ (high * 31 & 0xffff'ffff));
}

bool IsRunning(Ref<Component> collider) { return collider && collider->IsRunning(); }

}  // namespace

void ContactTracker::Add(const Contact& contact) {
  if (&contact.a->object() != &contact.b->object()) found_[KeyOf(contact)] = contact;
}

void ContactTracker::FinishStep() {
  // A call can only end contacts, which these walks survive.
  for (const auto& [key, open] : open_) {
    const Contact* found = found_.Find(key);
    if (found && found->is_trigger == open.is_trigger) continue;
    const Contact ended = open;
    open_.Remove(uint64_t{key});
    TellBoth(ContactStage::kExit, ended);
  }
  for (const auto& [key, contact] : found_) {
    if (!IsRunning(contact.a) || !IsRunning(contact.b)) continue;
    const bool is_new = !open_.Contains(key);
    open_[key] = contact;
    TellBoth(is_new ? ContactStage::kEnter : ContactStage::kStay, contact);
  }
  found_.Clear();
}

void ContactTracker::EndContactsOf(const Component& collider) {
  for (const auto& [key, open] : open_) {
    if (open.a.get() != &collider && open.b.get() != &collider) continue;
    const Contact ended = open;
    open_.Remove(uint64_t{key});
    TellBoth(ContactStage::kExit, ended);
  }
}

void ContactTracker::TellBoth(ContactStage stage, const Contact& contact) const {
  const Contact turned{contact.b,     contact.a,       contact.is_trigger,
                       contact.point, -contact.normal, -contact.relative_velocity};
  for (const Contact& side : {contact, turned}) {
    // The first side may have switched a collider off, which has then told both of the exit.
    const bool is_over = stage != ContactStage::kExit && !open_.Contains(KeyOf(contact));
    if (side.a && side.b && !is_over) tell_(stage, side);
  }
}

}  // namespace Engine

#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reflect/host_object.h"

namespace Engine {

/// Listeners that are told in the order in which they were added. A listener may do anything to
/// the event, even destroy it; the ones that are told are those present when it was raised.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) { Append({{}, std::move(listener)}); }

  /// The listener belongs to a scene object or component, and is skipped once that is gone.
  void Add(const HostObject& owner, Listener listener) {
    Append({owner.handle(), std::move(listener)});
  }

  void Remove(const HostObject& owner) {
    Keep([&](const Entry& entry) { return entry.owner != owner.handle(); });
  }

  void Clear() { entries_.reset(); }
  bool empty() const { return !entries_ || entries_->empty(); }

  void Raise(Args... arguments) const {
    const auto entries = entries_;
    if (!entries) return;
    for (const Entry& entry : *entries) {
      if (entry.IsLive()) entry.listener(arguments...);
    }
  }

 private:
  struct Entry {
    Handle owner;
    Listener listener;

    bool IsLive() const { return owner == Handle() || HandleTable::Resolve(owner); }
  };

  void Append(Entry entry) {
    Keep([](const Entry& other) { return other.IsLive(); });
    entries_->push_back(std::move(entry));
  }

  /// Afterwards the entries are this event's alone, whatever `Raise` is still walking.
  template <class Predicate>
  void Keep(Predicate keep) {
    if (entries_.use_count() != 1) {
      entries_ = std::make_shared<std::vector<Entry>>(entries_ ? *entries_ : std::vector<Entry>());
    }
    std::erase_if(*entries_, std::not_fn(keep));
  }

  std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace Engine

/*
 * Joining and cutting build a new delegate and leave both operands as they were. The copies share
 * the callback objects, and matching compares those pointers, so two callbacks made separately
 * from one function count as different.
 */
#include "platform/reflect/delegate.h"

#include <algorithm>

namespace Engine {

void Delegate::InvokeWith(std::span<const Value> arguments) const {
  // A callback may drop the last reference to this delegate, which would destroy the list while
  // the loop walks it.
  const auto keep_alive = shared_from_this();
  for (const auto& callback : callbacks_) (*callback)(arguments);
}

Shared<Delegate> Delegate::CopyToJoin(const Delegate& other) const {
  if (&other.GetType() != &GetType()) Value(other).ThrowExpected(GetType().ShortName());
  Shared<Delegate> copy = As<Delegate>(GetType().CreateShared());
  copy->callbacks_ = callbacks_;
  return copy;
}

Shared<Delegate> Delegate::Combine(const Delegate& other) const {
  Shared<Delegate> both = CopyToJoin(other);
  both->callbacks_.insert(both->callbacks_.end(), other.callbacks_.begin(), other.callbacks_.end());
  return both;
}

Shared<Delegate> Delegate::Without(const Delegate& other) const {
  const Shared<Delegate> rest = CopyToJoin(other);
  auto& left = rest->callbacks_;
  for (const auto& callback : other.callbacks_) {
    // The search runs from the back: [a, b, a] without [a] leaves [a, b].
    const auto last = std::find(left.rbegin(), left.rend(), callback);
    // A reverse iterator's base lies one past its element, hence the step before converting.
    if (last != left.rend()) left.erase(std::next(last).base());
  }
  return left.empty() ? nullptr : rest;
}

bool Delegate::Equals(const HostObject& other) const {
  const auto* delegate = As<Delegate>(&other);
  return delegate && delegate->callbacks_ == callbacks_;
}

void Delegate::Declare(Class<Delegate>& c) { c.Name("Runtime.Delegate").Base<HostObject>(); }

void EventAction::Declare(Class<EventAction>& c) {
  c.Name("Engine.Events.Action").Base<Delegate>().WithoutClassTable();
}

void SceneObjectAction::Declare(Class<SceneObjectAction>& c) {
  c.Name("Action_SceneObject").Base<Delegate>().WithoutClassTable();
}

}  // namespace Engine

#pragma once

#include <cstdint>

#include "platform/base/guard.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/scene_object.h"

namespace Engine {

enum class ContactStage { kEnter, kStay, kExit };

/// Two colliders that touch.
struct Contact {
  Ref<Component> a;
  Ref<Component> b;
  bool is_trigger = false;
  /// For a collision: where, the direction from `a` to `b`, and the velocity of `b` against `a`.
  Vector2 point;
  Vector2 normal;
  Vector2 relative_velocity;
};

/// Turns the contacts found in each step into enter, stay and exit calls, for both sides.
class ContactTracker {
 public:
  /// Tells the components beside `contact.a` of their contact with `contact.b`.
  using Tell = void (*)(ContactStage stage, const Contact& contact);

  explicit ContactTracker(Tell tell) : tell_(tell) {}

  /// A pair may be added twice, in either order.
  void Add(const Contact& contact);

  /// Makes the calls for the contacts added since the last step.
  void FinishStep();

  /// Ends a collider's contacts now, while it is still there to be named in the exit.
  void EndContactsOf(const Component& collider);

 private:
  void TellBoth(ContactStage stage, const Contact& contact) const;

  Tell tell_;
  /// Those that have been told as entered and not yet as left.
  OrderedMap<uint64_t, Contact> open_;
  OrderedMap<uint64_t, Contact> found_;
};

/// Calls every running `Listener` on the object of `component`, and logs their failures.
template <class Listener, class Call>
void TellListeners(const Component& component, const Call& call) {
  // By index, since a listener may add and destroy components.
  const SceneObject& object = component.object();
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* each = object.components()[i];
    Listener* listener = each->IsRunning() ? As<Listener>(each) : nullptr;
    if (listener) Guard([&] { call(*listener); });
  }
}

}  // namespace Engine

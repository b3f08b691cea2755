#pragma once

#include <concepts>
#include <functional>

#include "platform/reflect/host_object.h"

namespace Engine {

/// A checked reference to a scene object or a component. It does not keep its target alive: it
/// turns false when the target is destroyed, and throws when it is followed after that.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? object->handle() : Handle()) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(Ref<U> other)
      : handle_(other.handle()) {}

  /// Null when there is no live target. A pointer that is not null lasts to the end of the frame.
  T* get() const { return static_cast<T*>(HandleTable::Resolve(handle_)); }

  T* operator->() const {
    T* object = get();
    if (!object) ThrowMissingObject();
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return HandleTable::Resolve(handle_) != nullptr; }

  Handle handle() const { return handle_; }

  /// Compares handles, so a destroyed target still finds its entry in a map.
  bool operator==(const Ref&) const = default;
  bool operator==(std::nullptr_t) const = delete;

 private:
  Handle handle_;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
  size_t operator()(const Engine::Ref<T>& ref) const { return ref.handle().slot; }
};

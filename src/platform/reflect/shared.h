#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

[[noreturn]] void ThrowMissingObject();

/// A shared pointer that throws instead of following null, since scripts and authored data can
/// leave any of them empty. `Make` creates what it points to.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  explicit Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

  template <class U>
  requires std::convertible_to<U*, T*> Shared(Shared<U> other)
      : std::shared_ptr<T>(std::move(other)) {}

  T* operator->() const {
    if (!this->get()) ThrowMissingObject();
    return this->get();
  }
  T& operator*() const { return *operator->(); }
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Shared<T>> {
  // Heap addresses share their low bits, which hash tables depend on.
  size_t operator()(const Engine::Shared<T>& object) const {
    return std::hash<T*>()(object.get()) / alignof(std::max_align_t);
  }
};

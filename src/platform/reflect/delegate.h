#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/reflect/class.h"

namespace Engine {

/// Callbacks as an object that scripts can hold, combine and hand over. Each kind of callback
/// derives its own declared class, so that one kind is refused where another is expected.
class Delegate : public HostObject {
 public:
  using Callback = std::function<void(std::span<const Value> arguments)>;

  template <class Kind>
  static Shared<Kind> Of(Callback callback) {
    Shared<Kind> delegate = Make<Kind>();
    delegate->callbacks_.push_back(std::make_shared<const Callback>(std::move(callback)));
    return delegate;
  }

  /// Calls the callbacks in order. They may drop this delegate.
  template <class... Args>
  void Invoke(const Args&... arguments) const {
    InvokeWith(std::array<Value, sizeof...(Args)>{ToValue(arguments)...});
  }

  /// These callbacks and then the other's, which must be of the same kind.
  Shared<Delegate> Combine(const Delegate& other) const;

  /// These callbacks without the last occurrence of each of the other's; null when none is left.
  Shared<Delegate> Without(const Delegate& other) const;

  bool Equals(const HostObject& other) const override;

  static void Declare(Class<Delegate>& c);

 protected:
  Delegate() = default;

 private:
  void InvokeWith(std::span<const Value> arguments) const;
  Shared<Delegate> CopyToJoin(const Delegate& other) const;

  std::vector<std::shared_ptr<const Callback>> callbacks_;
};

/// A callback without arguments: what the engine's UI events call.
class EventAction : public Delegate {
 public:
  static void Declare(Class<EventAction>& c);
};

/// A callback that takes one scene object.
class SceneObjectAction : public Delegate {
 public:
  static void Declare(Class<SceneObjectAction>& c);
};

}  // namespace Engine

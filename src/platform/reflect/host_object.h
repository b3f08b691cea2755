#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/reflect/declarations.h"
#include "platform/reflect/handle.h"
#include "platform/reflect/shared.h"

namespace Engine {

/// The root of everything that scripts can hold. Scene objects and components are reached through
/// a `Ref`; every other kind is created by `Make` and held through a `Shared`.
class HostObject : public std::enable_shared_from_this<HostObject> {
 public:
  HostObject() = default;
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;
  virtual ~HostObject() = default;

  /// The declared class; not known yet inside a constructor.
  const Type& GetType() const { return *type_; }
  void SetType(const Type& type) { type_ = &type; }

  /// False once the object is destroyed or released; scripts then see it as nil.
  bool IsAlive() const { return alive_; }

  /// Empty unless this is a scene object or a component.
  Handle handle() const { return handle_; }
  bool HasHandle() const { return handle_.generation != 0; }

  /// Its text for a log line: the full name of its class, unless the class says more.
  virtual std::string ToString() const;
  virtual bool Equals(const HostObject& other) const { return this == &other; }

  static void Declare(Class<HostObject>& c);

 protected:
  void MarkGone() { alive_ = false; }

 private:
  friend class HandleTable;

  const Type* type_ = nullptr;
  Handle handle_;
  bool alive_ = true;
};

/// Runs the declaration of `T` on first use; defined in class.h.
template <class T>
const Type& BuildType();

template <class T>
inline const Type* built_type = nullptr;

template <class T>
T DeclarerOf(void (*)(Class<T>&));

/// The declaration of `T`, or of its nearest base that has one.
template <class T>
const Type& TypeOf() {
  if constexpr (requires { requires !std::is_same_v<decltype(DeclarerOf(&T::Declare)), T>; }) {
    return TypeOf<decltype(DeclarerOf(&T::Declare))>();
  } else {
    return built_type<T> ? *built_type<T> : BuildType<T>();
  }
}

/// Creates a shared host object.
template <class T, class... Args>
Shared<T> Make(Args&&... args) {
  Shared<T> object(std::make_shared<T>(std::forward<Args>(args)...));
  object->SetType(TypeOf<T>());
  return object;
}

/// Another owner of an object that `Make` created.
template <class T>
Shared<T> Share(T& object) {
  return Shared<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

}  // namespace Engine

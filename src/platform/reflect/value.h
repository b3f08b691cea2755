#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/quaternion.h"
#include "platform/reflect/host_object.h"

namespace Engine {

enum class ValueKind : uint8_t {
  kNone,
  kBool,
  kInteger,
  kNumber,
  kVector2,
  kVector3,
  kVector4,
  kQuaternion,
  kColor,
  kRay,
  kBounds,
  kText,
  kObject,
};

/// "boolean", "Vector3" and so on, as errors name the kind.
const char* KindName(ValueKind kind);

/// Ends a switch over the kinds that has met one which cannot come there. Switches list every kind
/// and have no default, so that the compiler names each one that a new kind must join.
[[noreturn]] void ThrowUnexpectedKind(ValueKind kind);

/// The kinds that a `Value` holds in place; `kNone` for every other type.
template <class T>
inline constexpr ValueKind kPlainKind = ValueKind::kNone;
template <>
inline constexpr ValueKind kPlainKind<bool> = ValueKind::kBool;
template <>
inline constexpr ValueKind kPlainKind<int64_t> = ValueKind::kInteger;
template <>
inline constexpr ValueKind kPlainKind<double> = ValueKind::kNumber;
template <>
inline constexpr ValueKind kPlainKind<Vector2> = ValueKind::kVector2;
template <>
inline constexpr ValueKind kPlainKind<Vector3> = ValueKind::kVector3;
template <>
inline constexpr ValueKind kPlainKind<Vector4> = ValueKind::kVector4;
template <>
inline constexpr ValueKind kPlainKind<Quaternion> = ValueKind::kQuaternion;
template <>
inline constexpr ValueKind kPlainKind<Color> = ValueKind::kColor;
template <>
inline constexpr ValueKind kPlainKind<Ray> = ValueKind::kRay;
template <>
inline constexpr ValueKind kPlainKind<Bounds> = ValueKind::kBounds;

template <class T>
concept PlainValue = kPlainKind<T>
!= ValueKind::kNone;

/// A value whose type is known only at run time: what passes between a declared member and a
/// script, a scene file or a message. `ToValue` and `FromValue` convert any declared type.
class Value {
 public:
  Value() = default;

  template <PlainValue T>
  explicit Value(const T& plain) : kind_(kPlainKind<T>) {
    // Only floats, though GLM's constructors keep the maths types from counting as trivial.
    static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
    std::memcpy(plain_.data(), static_cast<const void*>(&plain), sizeof plain);
  }

  explicit Value(std::string text) : kind_(ValueKind::kText), text_(std::move(text)) {}

  explicit Value(Handle handle) : kind_(ValueKind::kObject) {
    std::memcpy(plain_.data(), &handle, sizeof handle);
  }

  /// None for a null pointer.
  explicit Value(Shared<HostObject> object)
      : kind_(object ? ValueKind::kObject : ValueKind::kNone), shared_(std::move(object)) {}

  explicit Value(const HostObject& object);

  ValueKind kind() const { return kind_; }

  /// Whether this is none, or an object that has been destroyed.
  bool IsNone() const {
    return kind_ == ValueKind::kNone || (kind_ == ValueKind::kObject && !object());
  }

  /// Throws when the value is of another kind.
  template <PlainValue T>
  T Get() const {
    if (kind_ != kPlainKind<T>) ThrowExpected(KindName(kPlainKind<T>));
    return Load<T>();
  }

  /// An integer or a floating-point number; throws for anything else.
  double number() const {
    return kind_ == ValueKind::kInteger ? static_cast<double>(Load<int64_t>()) : Get<double>();
  }

  const std::string& text() const {
    if (kind_ != ValueKind::kText) ThrowExpected(KindName(ValueKind::kText));
    return text_;
  }

  /// The live object that this is, or null.
  HostObject* object() const {
    if (HostObject* held = shared_.get()) return held->IsAlive() ? held : nullptr;
    return kind_ == ValueKind::kObject ? HandleTable::Resolve(Load<Handle>()) : nullptr;
  }

  /// Null unless this is a shared object.
  const Shared<HostObject>& shared() const { return shared_; }

  /// Throws "<expected> expected, got <what this is>".
  [[noreturn]] void ThrowExpected(std::string_view expected) const;

  /// Numbers compare by value whatever their kind, and objects by `HostObject::Equals`.
  bool operator==(const Value& other) const;
  size_t Hash() const;

 private:
  template <class T>
  T Load() const {
    T plain;
    std::memcpy(static_cast<void*>(&plain), plain_.data(), sizeof plain);
    return plain;
  }

  bool IsNumeric() const { return kind_ == ValueKind::kInteger || kind_ == ValueKind::kNumber; }

  ValueKind kind_ = ValueKind::kNone;
  alignas(double) std::array<std::byte, sizeof(Bounds)> plain_{};
  std::string text_;
  Shared<HostObject> shared_;
};

/// Drops a container's value without recursing, however long a chain of containers hangs on it.
void ReleaseChain(Value value);

}  // namespace Engine

template <>
struct std::hash<Engine::Value> {
  size_t operator()(const Engine::Value& value) const { return value.Hash(); }
};

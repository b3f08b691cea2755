#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/numbers.h"
#include "platform/reflect/ref.h"
#include "platform/reflect/type.h"

namespace Engine {

/// How `T` passes as a `Value`. Each form has `kType`, `To` and `From`; `From` throws for a value
/// that does not fit. The containers add theirs in list.h and dictionary.h.
template <class T>
struct Convert;

template <class T>
using ConvertOf = Convert<std::remove_cvref_t<T>>;

template <class T>
Value ToValue(T&& value) {
  if constexpr (std::is_array_v<std::remove_cvref_t<T>>) {
    return Value(std::string(value));
  } else {
    return ConvertOf<T>::To(std::forward<T>(value));
  }
}

template <class T>
decltype(auto) FromValue(const Value& value) {
  return ConvertOf<T>::From(value);
}

/// Whether `T` passes as a `Word` as a parameter, and as a result.
template <class T>
concept WordParameter = requires(Word word) {
  ConvertOf<T>::FromWord(word);
};
template <class T>
concept WordResult = std::is_void_v<T> || requires(T&& value) {
  { ConvertOf<T>::ToWord(std::forward<T>(value)) } -> std::same_as<Word>;
};

template <>
struct Convert<Value> {
  static constexpr ValueType kType{.optional = true};
  static Value To(Value value) { return value; }
  static const Value& From(const Value& value) { return value; }
};

template <class T>
requires(PlainValue<T> && !std::is_arithmetic_v<T>) || std::same_as<T, bool> struct Convert<T> {
  static constexpr ValueType kType{ValueType::kPlain, kPlainKind<T>};
  static Value To(const T& value) { return Value(value); }
  static T From(const Value& value) { return value.Get<T>(); }
  static Word ToWord(bool value) requires std::same_as<T, bool> { return {.boolean = value}; }
  static bool FromWord(Word word) requires std::same_as<T, bool> { return word.boolean; }
};

template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)struct Convert<T> {
  static constexpr ValueType kType{
      .form = ValueType::kPlain, .kind = ValueKind::kInteger, .holds_number = &HoldsInteger<T>};
  static Value To(T value) {
    return std::in_range<int64_t>(value) ? Value(static_cast<int64_t>(value))
                                         : Value(static_cast<double>(value));
  }
  static T From(const Value& value) {
    // A double cannot carry every 64-bit integer.
    if (sizeof(T) == 8 && value.kind() == ValueKind::kInteger &&
        std::in_range<T>(value.Get<int64_t>())) {
      return static_cast<T>(value.Get<int64_t>());
    }
    return ToInt<T>(value.number());
  }
  // As a number crosses to the scripts, and back with the range checked.
  static Word ToWord(T value) { return {.number = static_cast<double>(value)}; }
  static T FromWord(Word word) { return ToInt<T>(word.number); }
};

template <std::floating_point T>
struct Convert<T> {
  static constexpr ValueType kType{ValueType::kPlain, ValueKind::kNumber};
  static Value To(T value) { return Value(static_cast<double>(value)); }
  static T From(const Value& value) { return static_cast<T>(value.number()); }
  static Word ToWord(T value) { return {.number = static_cast<double>(value)}; }
  static T FromWord(Word word) { return static_cast<T>(word.number); }
};

template <>
struct Convert<std::string> {
  static constexpr ValueType kType{ValueType::kPlain, ValueKind::kText};
  static Value To(std::string text) { return Value(std::move(text)); }
  static const std::string& From(const Value& value) { return value.text(); }
};

template <>
struct Convert<std::string_view> : Convert<std::string> {
  static Value To(std::string_view text) { return Value(std::string(text)); }
};

template <>
struct Convert<const char*> : Convert<std::string_view> {};

template <class T>
struct Convert<std::optional<T>> {
  static constexpr ValueType kType{
      Convert<T>::kType.form, Convert<T>::kType.kind,    true,
      Convert<T>::kType.type, Convert<T>::kType.element, Convert<T>::kType.key};
  static Value To(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
  static std::optional<T> From(const Value& value) {
    if (value.IsNone()) return std::nullopt;
    return FromValue<T>(value);
  }
};

/// A reference to a host object: never none.
template <std::derived_from<HostObject> T>
struct Convert<T> {
  static constexpr ValueType kType{ValueType::kObject, ValueKind::kObject, false, &TypeOf<T>};
  static Value To(const T& object) { return Value(static_cast<const HostObject&>(object)); }
  static T& From(const Value& value) {
    T* object = As<T>(value.object());
    if (!object) value.ThrowExpected(TypeOf<T>().ShortName());
    return *object;
  }
  static Word ToWord(const T& object) {
    return {.object = const_cast<HostObject*>(static_cast<const HostObject*>(&object))};
  }
  /// A class without a declaration of its own has that of its base, so the word may be a sibling.
  static T& FromWord(Word word) {
    T* object = As<T>(word.object);
    if (!object)
      (word.object ? Value(*word.object) : Value()).ThrowExpected(TypeOf<T>().ShortName());
    return *object;
  }
};

template <class T>
struct Convert<Ref<T>> {
  static constexpr ValueType kType{ValueType::kObject, ValueKind::kObject, true, &TypeOf<T>};
  static Value To(Ref<T> ref) { return ref ? Value(ref.handle()) : Value(); }
  static Ref<T> From(const Value& value) { return value.IsNone() ? nullptr : &FromValue<T>(value); }
  static Word ToWord(Ref<T> ref) { return {.object = ref.get()}; }
  static Ref<T> FromWord(Word word) { return word.object ? &Convert<T>::FromWord(word) : nullptr; }
};

template <class T>
struct Convert<Shared<T>> {
  static constexpr ValueType kType{ValueType::kObject, ValueKind::kObject, true, &TypeOf<T>};
  static Value To(Shared<T> object) { return Value(Shared<HostObject>(std::move(object))); }
  static Shared<T> From(const Value& value) {
    return value.IsNone() ? nullptr : Share(FromValue<T>(value));
  }
};

/// Holds a copy of a record, so that it can pass as an object.
template <class T>
struct Boxed : HostObject {
  T value{};
};

/// A plain struct with a declaration: it is passed and stored by value.
template <class T>
concept Record =
    std::is_class_v<T> && !std::derived_from<T, HostObject> &&
    (
        requires(Class<T> & c) { T::Declare(c); } || requires(Class<T> & c) { Declare(c); });

template <Record T>
Value Box(T record) {
  Shared<Boxed<T>> box(std::make_shared<Boxed<T>>());
  box->SetType(TypeOf<T>());
  box->value = std::move(record);
  return Value(Shared<HostObject>(std::move(box)));
}

template <class T>
requires Record<T> &&(!PlainValue<T>)struct Convert<T> {
  static constexpr ValueType kType{ValueType::kObject, ValueKind::kObject, false, &TypeOf<T>};
  static Value To(T record) { return Box(std::move(record)); }
  static const T& From(const Value& value) {
    const HostObject* box = value.object();
    if (!box || &box->GetType() != &TypeOf<T>()) value.ThrowExpected(TypeOf<T>().ShortName());
    return static_cast<const Boxed<T>*>(box)->value;
  }
};

/// The boxed value of an enumeration with this number, named or not.
Value EnumToValue(const Type& type, int64_t number);

/// The number of the named value that `value` gives as a box, a number or a name.
int64_t EnumFromValue(const Type& type, const Value& value);

template <class E>
requires std::is_enum_v<E>
struct Convert<E> {
  static constexpr ValueType kType{ValueType::kEnum, ValueKind::kObject, false, &TypeOf<E>};
  static Value To(E value) { return EnumToValue(TypeOf<E>(), static_cast<int64_t>(value)); }
  static E From(const Value& value) { return static_cast<E>(EnumFromValue(TypeOf<E>(), value)); }
};

}  // namespace Engine

/*
 * Turns enumeration numbers into the boxes that scripts hold, and back. Named numbers share the
 * one box stored in the type's `enumMap`; a number without a name gets a new box each time. The
 * way back takes a name, a box or a plain number and accepts only numbers that the enumeration
 * names, so a box made for an unnamed number does not convert back.
 */
#include "platform/reflect/enum_value.h"

#include <algorithm>

namespace Engine {
namespace {

using NamedValue = std::pair<std::string, Value>;

// The cast is unchecked: each value in `enumMap` has to be an `EnumValue`.
int64_t NumberOf(const NamedValue& named) {
  return static_cast<const EnumValue*>(named.second.object())->number;
}

const NamedValue* FindNumber(const Type& type, int64_t number) {
  // When two names share a number, the first in `enumMap` wins, also for `ToString`.
  const auto found = std::ranges::find(type.enumMap, number, NumberOf);
  return found == type.enumMap.end() ? nullptr : &*found;
}

[[noreturn]] void ThrowNoValue(const Type& type, const auto& wanted) {
  std::string names;
  for (const auto& [name, value] : type.enumMap) names += (names.empty() ? "" : ", ") + name;
  throw Error("{} has no value {}, only {}", type.name, wanted, names);
}

}  // namespace

Value EnumToValue(const Type& type, int64_t number) {
  const NamedValue* named = FindNumber(type, number);
  return named ? named->second : ToValue(Make<EnumValue>(type, number));
}

int64_t EnumFromValue(const Type& type, const Value& value) {
  if (value.kind() == ValueKind::kText) {
    const auto found = std::ranges::find(type.enumMap, value.text(), &NamedValue::first);
    if (found == type.enumMap.end()) ThrowNoValue(type, value.text());
    return NumberOf(*found);
  }
  const auto* boxed = As<EnumValue>(value.object());
  // Types are compared by address, so an equal number from another enumeration is refused.
  if (boxed && &boxed->enumeration != &type) {
    throw Error("{} expected, got {}", type.ShortName(), boxed->enumeration.ShortName());
  }
  const bool is_number = value.kind() == ValueKind::kInteger || value.kind() == ValueKind::kNumber;
  if (!boxed && !is_number) value.ThrowExpected(type.ShortName());
  const int64_t number = boxed ? boxed->number : FromValue<int64_t>(value);
  // Host code switches over enumerations and indexes tables with them.
  if (!FindNumber(type, number)) ThrowNoValue(type, number);
  return number;
}

std::string EnumValue::ToString() const {
  const NamedValue* named = FindNumber(enumeration, number);
  return named ? named->first : std::to_string(number);
}

bool EnumValue::Equals(const HostObject& other) const {
  const auto* value = As<EnumValue>(&other);
  // Compares contents, since two boxes for the same unnamed number are separate objects.
  return value && &value->enumeration == &enumeration && value->number == number;
}

void EnumValue::Declare(Class<EnumValue>& c) {
  c.Name("Runtime.Enum").Base<HostObject>();
  /// Its number.
  c.Method("ToInt", [](EnumValue& self) { return self.number; });
  c.Method("GetType", [](EnumValue& self) -> const Type& { return self.enumeration; });
}

}  // namespace Engine

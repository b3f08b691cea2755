#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/class.h"

namespace Engine {

/// A value of any declared enumeration, as an object.
class EnumValue : public HostObject {
 public:
  const Type& enumeration;
  const int64_t number;

  EnumValue(const Type& enumeration, int64_t number) : enumeration(enumeration), number(number) {}

  /// The value's name, or its number when it has none.
  std::string ToString() const override;
  bool Equals(const HostObject& other) const override;

  static void Declare(Class<EnumValue>& c);
};

}  // namespace Engine

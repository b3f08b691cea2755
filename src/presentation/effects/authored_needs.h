#pragma once

#include "core/engine.h"

namespace Tessark {

/// Reports, once in a component's life, that its authored data breaks what it needs.
class AuthoredNeeds {
 public:
  /// `unmet` completes "it needs ...", or is null when all is well. Returns whether it is.
  bool AreMet(const Component& component, const char* unmet);

 private:
  bool reported_ = false;
};

}  // namespace Tessark

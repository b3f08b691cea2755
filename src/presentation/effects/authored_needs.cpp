/*
 * Answers each call afresh but logs just the first unmet need, with reported_ as the latch.
 */
#include "presentation/effects/authored_needs.h"

namespace Tessark {

bool AuthoredNeeds::AreMet(const Component& component, const char* unmet) {
  if (unmet && !std::exchange(reported_, true)) {
    Log::Error("{} of {} stays idle: it needs {}", component.GetType().ShortName(),
               component.name(), unmet);
  }
  return !unmet;
}

}  // namespace Tessark

#pragma once

#include <string>

#include "presentation/timeline/notify.h"

namespace Tessark {

/// Lets the trail on a named descendant emit for the notify's span.
class XTrailNotify : public Notify {
 public:
  std::string xtrail_name;

  void NotifyBegin(NotifyState& notify_state) const override;
  void NotifyEnd(NotifyState& notify_state) const override;

  static void Declare(Class<XTrailNotify>& c);
};

}  // namespace Tessark

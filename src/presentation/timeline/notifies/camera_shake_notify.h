#pragma once

#include <array>
#include <string>
#include <string_view>

#include "presentation/timeline/notify.h"

namespace Tessark {

/// Asks the scripts for a camera shake.
class CameraShakeNotify : public Notify {
 public:
  /// The names from which `shake_type` is chosen; the scripts give them their meaning.
  static constexpr std::array<std::string_view, 12> all_shake_type{
      "Boss普攻", "Boss技能", "左右技能", "左右普攻", "上下技能", "上下普攻",
      "前后技能", "前后普攻", "上下必杀", "左右必杀", "前后必杀", "自定义"};

  std::string shake_type;
  bool important = false;

  void NotifyBegin(NotifyState& notify_state) const override;

  static void Declare(Class<CameraShakeNotify>& c);
};

}  // namespace Tessark

#pragma once

#include "core/boot/wiring.h"

namespace Tessark {

/// Connects the boot component to the managers of the folders above the core.
class HostWiring : public Wiring {
 public:
  /// Declares the boot component's fields whose classes the core does not know.
  static void DeclareManagers();

  void BindClasses(LuaState& state) override;
  void StartChannelSdk(GameMgr& game) override;
  void AddManagers(GameMgr& game) override;
  void StartingGame(GameMgr& game) override;
  void SendAnalyticsEvent(const std::string& name) override;
  void CleanTweens(GameMgr& game) override;
  void TellBridgeOfPause(bool paused) override;
  void SetUIUtilInitParam() override;
};

}  // namespace Tessark

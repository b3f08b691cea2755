#pragma once

#include <string>

#include "core/engine.h"

namespace Tessark {

class GameMgr;
class LuaState;

/// What the core does to the classes above it. The program installs the one implementation.
class Wiring {
 public:
  virtual ~Wiring() = default;

  static Wiring& Get();
  static void Install(Wiring& wiring);

  /// Gives a new state its class tables.
  virtual void BindClasses(LuaState& state) = 0;

  /// Creates the channel-SDK listener, stores it in the boot component and starts the SDK.
  virtual void StartChannelSdk(GameMgr& game) = 0;

  /// Adds the managers that follow the log sink to the boot object, and stores them.
  virtual void AddManagers(GameMgr& game) = 0;

  /// Called as the game's scripts are about to start, after the updater has installed them.
  virtual void StartingGame(GameMgr& game) = 0;

  virtual void SendAnalyticsEvent(const std::string& name) = 0;
  virtual void CleanTweens(GameMgr& game) = 0;
  virtual void TellBridgeOfPause(bool paused) = 0;
  virtual void SetUIUtilInitParam() = 0;
};

}  // namespace Tessark

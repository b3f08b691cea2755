#pragma once

#include <string>

#include "platform/services/channel/channel_records.h"

namespace Engine::Channel {

/// The channel's operations. Each returns at once; its result reaches the `Listener` later.
class Sdk : public HostObject {
 public:
  /// The stand-in, unless a real one has been provided.
  static Sdk& Get();

  /// Results are addressed to the scene object of this name.
  virtual void SetListener(std::string object_name) = 0;
  /// Starts the channel; `onInitSuccess` or `onInitFailed` follows.
  virtual void Init() = 0;

  /// Asks the player to log in; `onLoginSuccess` or `onLoginFailed` follows.
  virtual void Login() = 0;
  /// Asks the player to log in as another account; `onSwitchAccountSuccess` or
  /// `onLoginFailed` follows.
  virtual void SwitchAccount() = 0;
  /// Logs the player out; `onLogoutSuccess` follows, or `onFailed` when no one is logged in.
  virtual void Logout() = 0;
  /// Asks the player to pay for `order` as `role`; `onPaySuccess`, `onPayFailed` or
  /// `onPayCancel` follows.
  virtual void Pay(const OrderInfo& order, const GameRoleInfo& role) = 0;
  /// Has no result.
  virtual void ReportRole(const GameRoleInfo& role, bool is_new) = 0;
  /// Opens the channel's own pages for the account; `onSucceed` or `onFailed` follows.
  virtual void EnterUserCenter() = 0;
  /// Asks the player whether to leave the game; `onExitSuccess` follows when they agree.
  virtual void Exit() = 0;

  static void Declare(Class<Sdk>& c);
};

}  // namespace Engine::Channel

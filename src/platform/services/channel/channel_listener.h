#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/services/channel/channel_records.h"

namespace Engine::Channel {

/// Hears the channel's results. The platform side sends each to the listener's object as the
/// message "OnChannelResult" with a JSON object: the "callback" to run, and its record's fields.
class Listener : public ScriptComponent {
 public:
  /// The channel has started, and the player can log in.
  virtual void onInitSuccess() = 0;
  /// The channel could not start; `failure` says why.
  virtual void onInitFailed(const Failure& failure) = 0;
  /// The player has logged in as `user`.
  virtual void onLoginSuccess(const User& user) = 0;
  /// The player has logged in again, as another account, `user`.
  virtual void onSwitchAccountSuccess(const User& user) = 0;
  /// A login or a switch of account failed, or was given up; `failure` says why.
  virtual void onLoginFailed(const Failure& failure) = 0;
  /// The player has logged out.
  virtual void onLogoutSuccess() = 0;
  /// These two report the channel's further operations, such as the user centre.
  virtual void onSucceed(const Text& infos) = 0;
  virtual void onFailed(const Text& message) = 0;
  /// A payment went through, for the order that `result` names.
  virtual void onPaySuccess(const PayResult& result) = 0;
  /// A payment failed, and nothing was paid for the order that `result` names.
  virtual void onPayFailed(const PayResult& result) = 0;
  /// The player gave up a payment, and nothing was paid for the order that `result` names.
  virtual void onPayCancel(const PayResult& result) = 0;
  /// The player has agreed to leave the game, which should now end.
  virtual void onExitSuccess() = 0;

  static void Declare(Class<Listener>& c);

 private:
  void OnChannelResult(const std::string& json);
};

}  // namespace Engine::Channel

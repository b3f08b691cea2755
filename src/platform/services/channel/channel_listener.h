#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/services/channel/channel_records.h"

namespace Engine::Channel {

/// Hears the channel's results. The platform side sends each to the listener's object as the
/// message "OnChannelResult" with a JSON object: the "callback" to run, and its record's fields.
class Listener : public ScriptComponent {
 public:
  virtual void onInitSuccess() = 0;
  virtual void onInitFailed(const Failure& failure) = 0;
  virtual void onLoginSuccess(const User& user) = 0;
  virtual void onSwitchAccountSuccess(const User& user) = 0;
  virtual void onLoginFailed(const Failure& failure) = 0;
  virtual void onLogoutSuccess() = 0;
  /// These two report the channel's further operations, such as the user centre.
  virtual void onSucceed(const Text& infos) = 0;
  virtual void onFailed(const Text& message) = 0;
  virtual void onPaySuccess(const PayResult& result) = 0;
  virtual void onPayFailed(const PayResult& result) = 0;
  virtual void onPayCancel(const PayResult& result) = 0;
  virtual void onExitSuccess() = 0;

  static void Declare(Class<Listener>& c);

 private:
  void OnChannelResult(const std::string& json);
};

}  // namespace Engine::Channel

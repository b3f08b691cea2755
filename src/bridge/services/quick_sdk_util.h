#pragma once

#include "core/engine.h"
#include "platform/services/channel/channel_listener.h"
#include "platform/services/channel/channel_sdk.h"

namespace Tessark {

/// Turns the channel SDK's results into "quick." messages. It neither checks a purchase nor grants
/// anything. The platform finds it by the name of its object, "QuickSDKUtil".
class QuickSDKUtil : public Channel::Listener {
 public:
  /// The scripts log in and pay through this.
  Shared<Channel::Sdk> sdk;

  /// Sets the channel SDK's listener to this component and initialises the SDK; the result comes as
  /// a "quick." message.
  void StartSDK();

  /// A new, empty order to fill in and pass to the SDK's payment.
  Shared<Channel::OrderInfo> NewOrderInfo() { return Make<Channel::OrderInfo>(); }
  /// A new, empty description of the player's role to fill in and pass to the SDK.
  Shared<Channel::GameRoleInfo> NewGameRoleInfo() { return Make<Channel::GameRoleInfo>(); }

  void onInitSuccess() override;
  void onInitFailed(const Channel::Failure& failure) override;
  void onLoginSuccess(const Channel::User& user) override;
  void onSwitchAccountSuccess(const Channel::User& user) override;
  void onLoginFailed(const Channel::Failure& failure) override;
  void onLogoutSuccess() override;
  void onSucceed(const Channel::Text& infos) override;
  void onFailed(const Channel::Text& message) override;
  void onPaySuccess(const Channel::PayResult& result) override;
  void onPayFailed(const Channel::PayResult& result) override;
  void onPayCancel(const Channel::PayResult& result) override;
  void onExitSuccess() override;

  static void Declare(Class<QuickSDKUtil>& c);
};

}  // namespace Tessark

#include "bridge/services/quick_sdk_util.h"

#include "bridge/sdk.h"

namespace Tessark {
namespace {

using namespace Channel;

/// The log gets only the name: the parameters may hold a token.
void Forward(const std::string& result, const MessageParameters& parameters = {}) {
  Log::Info("QuickSDKUtil:on{}", result);
  SDK::Send("quick.On" + result, parameters);
}

MessageParameters ParametersOf(const User& user) {
  return {{"uid", ToValue(user.uid)},
          {"userName", ToValue(user.userName)},
          {"token", ToValue(user.token)}};
}

/// An order that has been paid for must not be lost for want of its extra text.
MessageParameters ParametersOf(const PayResult& result) {
  return {{"orderId", ToValue(result.orderId)},
          {"cpOrderId", ToValue(result.cpOrderId)},
          {"extraParam", Value(result.extraParam.value_or(""))}};
}

void LogStep(const char* step) {
  Log::Info("================== QuickSDKUtil:{} =================== ", step);
}

}  // namespace

void QuickSDKUtil::StartSDK() {
  LogStep("Start");
  sdk = Share(Sdk::Get());
  LogStep("Start2");
  sdk->SetListener(name());
  LogStep("Start3");
  sdk->Init();
  LogStep("Start4");
}

void QuickSDKUtil::onInitSuccess() { Log::Info("QuickSDKUtil:onInitSuccess"); }

void QuickSDKUtil::onInitFailed(const Failure& failure) {
  Log::Info("QuickSDKUtil:onInitFailed {}", failure.errMsg.value_or(""));
}

void QuickSDKUtil::onLoginSuccess(const User& user) { Forward("LoginSuccess", ParametersOf(user)); }

void QuickSDKUtil::onSwitchAccountSuccess(const User& user) {
  Forward("SwitchAccountSuccess", ParametersOf(user));
}

void QuickSDKUtil::onLoginFailed(const Failure& failure) {
  Forward("LoginFailed", {{"errMsg", ToValue(failure.errMsg)}});
}

void QuickSDKUtil::onLogoutSuccess() { Forward("LogoutSuccess"); }

void QuickSDKUtil::onSucceed(const Text& infos) {
  SDK::Send("quick.OnSucceed", {{"infos", ToValue(infos)}});
}

void QuickSDKUtil::onFailed(const Text& message) {
  SDK::Send("quick.OnFailed", {{"message", ToValue(message)}});
}

void QuickSDKUtil::onPaySuccess(const PayResult& result) {
  Forward("PaySuccess", ParametersOf(result));
}

void QuickSDKUtil::onPayFailed(const PayResult& result) {
  Forward("PayFailed", ParametersOf(result));
}

void QuickSDKUtil::onPayCancel(const PayResult& result) {
  Forward("PayCancel", ParametersOf(result));
}

void QuickSDKUtil::onExitSuccess() { Forward("ExitSuccess"); }

void QuickSDKUtil::Declare(Class<QuickSDKUtil>& c) {
  c.Name("Tessark.QuickSDKUtil").Base<Listener>();
  c.Field<&QuickSDKUtil::sdk>("sdk", kScripted);
  c.Method<&QuickSDKUtil::StartSDK>("StartSDK");
  c.Method<&QuickSDKUtil::NewOrderInfo>("NewOrderInfo");
  c.Method<&QuickSDKUtil::NewGameRoleInfo>("NewGameRoleInfo");
}

}  // namespace Tessark

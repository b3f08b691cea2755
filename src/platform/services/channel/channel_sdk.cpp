#include "platform/services/channel/channel_sdk.h"

#include "platform/base/json.h"
#include "platform/reflect/class.h"
#include "platform/services/provider.h"
#include "platform/services/stand_ins.h"

namespace Engine::Channel {
namespace {

/// Has made-up accounts, and takes no money.
class LocalSdk : public Sdk {
 public:
  // The name is read as each report is made, so a change affects later results only.
  void SetListener(std::string object_name) override { listener_ = std::move(object_name); }

  void Init() override {
    const Text refusal = Refusal(true, "");
    // A failed repeat of `Init` clears this again, and sign-ins are refused until another one
    // succeeds.
    started_ = !refusal;
    refusal ? Report("onInitFailed", {{"errMsg", *refusal}}) : Report("onInitSuccess");
  }

  void Login() override { SignIn("onLoginSuccess", account_); }
  void SwitchAccount() override { SignIn("onSwitchAccountSuccess", account_ + 1); }

  void Logout() override {
    if (!Grants()) return;
    logged_in_ = false;
    Report("onLogoutSuccess");
  }

  void Pay(const OrderInfo& order, const GameRoleInfo&) override {
    // The number is used up before the outcome is known, so refused payments carry an order id
    // too: the first attempt is "local-order-1" whatever becomes of it.
    Json::Texts result{{"orderId", fmt::format("local-order-{}", ++orders_)},
                       {"cpOrderId", order.cpOrderID.value_or("")}};
    if (order.extrasParams) result["extraParam"] = *order.extrasParams;
    const Text refusal = Refusal(logged_in_, "not logged in");
    Report(!refusal                ? "onPaySuccess"
           : refusal == kCancelled ? "onPayCancel"
                                   : "onPayFailed",
           result);
  }

  void ReportRole(const GameRoleInfo& role, bool) override { role_ = role.gameRoleName; }

  void EnterUserCenter() override {
    if (Grants()) Report("onSucceed", {{"text", "user centre of " + role_.value_or(UserName())}});
  }

  void Exit() override {
    if (!Refusal(true, "")) Report("onExitSuccess");
  }

 private:
  static constexpr const char* kCancelled = "cancelled";

  static Text Refusal(bool is_possible, const char* why_not) {
    const Outcome outcome = StandIns::Ask("channel SDK");
    if (!is_possible) return why_not;
    if (outcome == Outcome::kSucceed) return std::nullopt;
    return outcome == Outcome::kCancel ? kCancelled : "failed";
  }

  /// For what needs an account and has no failure callback of its own.
  bool Grants() {
    const Text refusal = Refusal(logged_in_, "not logged in");
    if (refusal) Report("onFailed", {{"text", *refusal}});
    return !refusal;
  }

  std::string UserName() const { return fmt::format("Player {}", account_); }

  void SignIn(const char* callback, int account) {
    // A refusal, a cancelled one included, returns before any state changes, so a failed switch
    // leaves the earlier login in place.
    if (const Text refusal = Refusal(started_, "not started")) {
      return Report("onLoginFailed", {{"errMsg", *refusal}});
    }
    logged_in_ = true;
    // Must precede the report, since `UserName` reads it. Switching from account 1 reports
    // "local-2" with "Player 2", and a later `Login` stays with account 2.
    account_ = account;
    Report(callback, {{"uid", fmt::format("local-{}", account)},
                      {"userName", UserName()},
                      {"token", fmt::format("local-token-{}", account)}});
  }

  void Report(const char* callback, Json::Texts members = {}) const {
    members["callback"] = callback;
    PostPlatformMessage(listener_, "OnChannelResult", Json::WriteTexts(members));
  }

  std::string listener_;
  bool started_ = false;
  bool logged_in_ = false;
  int account_ = 1;
  int orders_ = 0;
  Text role_;
};

}  // namespace

Sdk& Sdk::Get() { return Provided<Sdk, LocalSdk>(); }

void Sdk::Declare(Class<Sdk>& c) {
  c.Name("Channel.Sdk").Base<HostObject>();
  c.Method<&Sdk::Init>("Init");
  c.Method<&Sdk::Login>("Login");
  c.Method<&Sdk::SwitchAccount>("SwitchAccount");
  c.Method<&Sdk::Logout>("Logout");
  c.Method<&Sdk::Pay>("Pay");
  c.Method<&Sdk::ReportRole>("ReportRole");
  c.Method<&Sdk::EnterUserCenter>("EnterUserCenter");
  c.Method<&Sdk::Exit>("Exit");
}

}  // namespace Engine::Channel

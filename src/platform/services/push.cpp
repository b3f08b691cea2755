#include "platform/services/push.h"

#include "platform/base/json.h"
#include "platform/reflect/list.h"
#include "platform/services/provider.h"
#include "platform/services/stand_ins.h"

namespace Engine {
namespace {

class LocalPushService : public PushService {
 public:
  void Register() override {
    // A failed repeat also ends an earlier registration.
    registered_ = Succeeds();
    if (registered_) Report("OnGetRegistrationId", "local-registration");
  }

  void SetTags(const std::vector<std::string>& tags) override {
    const bool done = Succeeds() && registered_;
    if (done) tags_ = tags;
    // Reports what is stored, not what was asked for: with two tags kept, a failed attempt to set
    // five reports "failed" and a count of 2.
    ReportResult("OnJPushTagOperateResult", done, {{"tag_count", std::to_string(tags_.size())}});
  }

  void SetAlias(const std::string& alias) override {
    const bool done = Succeeds() && registered_;
    if (done) alias_ = alias;
    ReportResult("OnJPushAliasOperateResult", done, {{"alias", alias_}});
  }

  void SendTestNotification(const std::string& json) override {
    // A refusal sends no message at all.
    if (!Succeeds() || !registered_) return;
    Report("OnReceiveNotification", json);
    Report("OnOpenNotification", json);
  }

 private:
  static bool Succeeds() { return StandIns::Ask("push SDK") == Outcome::kSucceed; }

  static void Report(std::string method_name, std::string text) {
    PostPlatformMessage("SDK", std::move(method_name), std::move(text));
  }

  static void ReportResult(std::string method_name, bool done, Json::Texts members) {
    members["result"] = done ? "done" : "failed";
    Report(std::move(method_name), Json::WriteTexts(members));
  }

  bool registered_ = false;
  std::vector<std::string> tags_;
  std::string alias_;
};

}  // namespace

PushService& PushService::Get() { return Provided<PushService, LocalPushService>(); }

void PushService::Declare(Class<PushService>& c) {
  c.Name("Engine.Push").StaticTable();
  // The service is fetched at each call, so one provided after this declaration is still the one
  // used.
  c.Static("Register", [] { Get().Register(); });
  /// Replaces the tags under which the push service groups this device.
  c.Static("SetTags", [](const std::vector<std::string>& tags) { Get().SetTags(tags); });
  /// Sets the name under which the push service knows this device.
  c.Static("SetAlias", [](const std::string& alias) { Get().SetAlias(alias); });
  c.Static("SendTestNotification",
           [](const std::string& json) { Get().SendTestNotification(json); });
}

}  // namespace Engine

/*
 * Forwards script calls to the analytics SDK, which the first use of `Instance` starts with the id
 * and address in the current settings, so those must be loaded before it.
 */
#include "bridge/services/thinking_data_util.h"

#include "core/boot/settings.h"

namespace Tessark {

// Read anew at each call, so the id must stay the one that `Instance` started the agent with.
const std::string& ThinkingDataUtil::app_id() { return Settings::Current().analytics_app_id; }

const std::string& ThinkingDataUtil::server_url() { return Settings::Current().analytics_url; }

ThinkingDataUtil& ThinkingDataUtil::Instance() {
  if (__instance) return *__instance;
  // Kept before the agent starts, so that a nested call finds this component instead of making a
  // second one.
  __instance = SceneObject::New("ThinkingDataUtil")->AddComponent<ThinkingDataUtil>();
  SceneObject::New("ThinkingAnalytics")
      ->AddComponent<AnalyticsAgent>()
      ->Start(app_id(), server_url());
  return *__instance;
}

void ThinkingDataUtil::CustomEvent(const std::string& event, const Properties& properties) {
  Analytics::Get().Track(event, properties, app_id());
}

void ThinkingDataUtil::Login(const std::string& account_id) {
  Analytics::Get().Login(account_id, app_id());
}

std::string ThinkingDataUtil::GetDistinctId() { return Analytics::Get().GetDistinctId(app_id()); }

void ThinkingDataUtil::UserSet(const Properties& properties) {
  Analytics::Get().UserSet(properties, "");
}

void ThinkingDataUtil::SetSuperProperties(const Properties& properties) {
  Analytics::Get().SetSuperProperties(properties, "");
}

void ThinkingDataUtil::Declare(Class<ThinkingDataUtil>& c) {
  c.Name("Tessark.ThinkingDataUtil").Base<ScriptComponent>();
  c.Property<&ThinkingDataUtil::Instance>("Instance");
  // A member pointer carries no default argument, so the call without properties needs its own
  // overload. The count decides: object and name make 2, properties make 3.
  c.Method("CustomEvent",
           [](ThinkingDataUtil& self, const std::string& event) { self.CustomEvent(event); });
  c.Method<&ThinkingDataUtil::CustomEvent>("CustomEvent");
  c.Method<&ThinkingDataUtil::Login>("Login");
  c.Method<&ThinkingDataUtil::GetDistinctId>("GetDistinctId");
  c.Method<&ThinkingDataUtil::UserSet>("UserSet");
  c.Method<&ThinkingDataUtil::SetSuperProperties>("SetSuperProperties");
}

}  // namespace Tessark

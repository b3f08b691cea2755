/*
 * Keeps analytics in memory in place of a real SDK. Track, Login, UserSet and SetSuperProperties
 * first ask Accepts, and a refused call is dropped without an error. Each event is stored with the
 * account and super properties known at that moment, so later changes do not touch it.
 */
#include "platform/services/analytics.h"

#include "platform/services/provider.h"
#include "platform/services/stand_ins.h"

namespace Engine {
namespace {

constexpr size_t kEventsKept = 1000;

void Merge(const Analytics::Properties& from, Analytics::Properties& into) {
  for (const auto& [name, value] : from) into[name] = value;
}

}  // namespace

Analytics& Analytics::Get() { return Provided<Analytics, LocalAnalytics>(); }

void AnalyticsAgent::Declare(Class<AnalyticsAgent>& c) {
  c.Name("Engine.AnalyticsAgent").Base<ScriptComponent>();
}

bool LocalAnalytics::Accepts(const std::string& app_id) const {
  return StandIns::Ask("analytics SDK") == Outcome::kSucceed &&
         (app_id.empty() || app_id == app_id_);
}

void LocalAnalytics::Start(const std::string& app_id, const std::string&) { app_id_ = app_id; }

void LocalAnalytics::Track(const std::string& event, const Properties& properties,
                           const std::string& app_id) {
  if (!Accepts(app_id)) return;
  // Making room before adding keeps at most 1000 entries, with the oldest lost first.
  if (events.size() == kEventsKept) events.pop_front();
  Entry& entry = events.emplace_back(Entry{event, account_id_});
  Merge(super_properties_, entry.properties);
  // Merged last, so the event's own value replaces a super property of the same name.
  Merge(properties, entry.properties);
}

void LocalAnalytics::Login(const std::string& account_id, const std::string& app_id) {
  if (Accepts(app_id)) account_id_ = account_id;
}

void LocalAnalytics::UserSet(const Properties& properties, const std::string& app_id) {
  if (Accepts(app_id)) Merge(properties, user_properties);
}

void LocalAnalytics::SetSuperProperties(const Properties& properties, const std::string& app_id) {
  if (Accepts(app_id)) Merge(properties, super_properties_);
}

}  // namespace Engine

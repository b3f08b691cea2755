#include "bridge/services/social_ex.h"

#include "platform/services/social/social_platform.h"

namespace Tessark {
namespace {

using namespace Social;

/// A callback to a handler, which is skipped once the component is gone.
auto To(Ref<SocialEx> self, auto handler) {
  return [self, handler](const auto& result) {
    if (self) std::invoke(handler, *self, result);
  };
}

}  // namespace

void SocialEx::Authenticate() {
  if (std::exchange(is_logining, true)) return;
  SocialPlatform::Active().Authenticate(To(this, &SocialEx::AuthenticatedResult));
}

void SocialEx::ReportGameCenterScore(int64_t score, std::string board) {
  if (!game_center_state) return;
  SocialPlatform::Active().ReportScore(score, std::move(board),
                                       To(this, &SocialEx::GameCenterScoreResult));
}

void SocialEx::ReportGameCenterProgress(std::string achievementID, double progress) {
  if (!game_center_state) return;
  SocialPlatform::Active().ReportProgress(std::move(achievementID), progress,
                                          To(this, &SocialEx::ProgressReportedResult));
}

void SocialEx::LoadAchievementDescriptions() {
  SocialPlatform::Active().LoadAchievementDescriptions(
      To(this, &SocialEx::LoadAchievementDescriptionsResult));
}

void SocialEx::LoadAchievements() {
  SocialPlatform::Active().LoadAchievements(To(this, &SocialEx::LoadAchievementsResult));
}

void SocialEx::LoadScores(std::string leaderboardID) {
  SocialPlatform::Active().LoadScores(std::move(leaderboardID),
                                      To(this, &SocialEx::LoadScoresResult));
}

void SocialEx::LoadUsers(std::vector<std::string> userIDs) {
  SocialPlatform::Active().LoadUsers(std::move(userIDs), To(this, &SocialEx::LoadUsersResult));
}

void SocialEx::ShowAchievementsUI() { SocialPlatform::Active().ShowAchievements(); }

void SocialEx::ShowLeaderboardUI() { SocialPlatform::Active().ShowLeaderboard(""); }

Shared<UserProfile> SocialEx::GetlocalUser() { return SocialPlatform::Active().local_user(); }

void SocialEx::AuthenticatedResult(bool success) {
  game_center_state = success;
  is_logining = false;
  Log::Info("*** HandleAuthenticated: success = {}", BoolText(success));
  Log::Info("AuthenticatedResult:{}", BoolText(success));
  Tell("AuthenticatedResult", Value(success));
}

void SocialEx::GameCenterScoreResult(bool success) {
  Log::Info("*** GameCenterScoreResult: success = {}", BoolText(success));
  Tell("GameCenterScoreResult", Value(success));
}

void SocialEx::ProgressReportedResult(bool success) {
  Log::Info("*** ProgressReportedResult: success = {}", BoolText(success));
  Tell("ProgressReportedResult", Value(success));
}

void SocialEx::LoadAchievementDescriptionsResult(const std::vector<AchievementDescription>& array) {
  Tell("LoadAchievementDescriptionsResult", ToValue(array));
}

void SocialEx::LoadAchievementsResult(const std::vector<Achievement>& array) {
  Tell("LoadAchievementsResult", ToValue(array));
}

void SocialEx::LoadScoresResult(const std::vector<Score>& array) {
  Tell("LoadScoresResult", ToValue(array));
}

void SocialEx::LoadUsersResult(const std::vector<Shared<UserProfile>>& array) {
  Tell("LoadUsersResult", ToValue(array));
}

void SocialEx::Tell(const char* function_name, const Value& result) {
  const Shared<LuaTable> table = lua_obj;
  if (!IsUsable(table)) return;
  const Shared<LuaFunction> function = table->RawGetFunc(function_name);
  if (!function) throw Error("the social table has no function {}", function_name);
  function->CallWith(table, result);
}

void SocialEx::Declare(Class<SocialEx>& c) {
  c.Name("Tessark.SocialEx").Base<ScriptComponent>();
  c.Field<&SocialEx::game_center_state>("game_center_state", kScripted);
  c.Field<&SocialEx::is_logining>("is_logining", kScripted);
  c.Method<&SocialEx::RegisterLuaObj>("RegisterLuaObj");
  c.Method<&SocialEx::Authenticate>("Authenticate");
  c.Method<&SocialEx::ReportGameCenterScore>("ReportGameCenterScore");
  c.Method<&SocialEx::ReportGameCenterProgress>("ReportGameCenterProgress");
  c.Method<&SocialEx::LoadAchievementDescriptions>("LoadAchievementDescriptions");
  c.Method<&SocialEx::LoadAchievements>("LoadAchievements");
  c.Method<&SocialEx::LoadScores>("LoadScores");
  c.Method<&SocialEx::LoadUsers>("LoadUsers");
  c.Method<&SocialEx::ShowAchievementsUI>("ShowAchievementsUI");
  c.Method<&SocialEx::ShowLeaderboardUI>("ShowLeaderboardUI");
  c.Method<&SocialEx::GetlocalUser>("GetlocalUser");
  c.Method<&SocialEx::AuthenticatedResult>("AuthenticatedResult");
  c.Method<&SocialEx::GameCenterScoreResult>("GameCenterScoreResult");
  c.Method<&SocialEx::ProgressReportedResult>("ProgressReportedResult");
  c.Method<&SocialEx::LoadAchievementDescriptionsResult>("LoadAchievementDescriptionsResult");
  c.Method<&SocialEx::LoadAchievementsResult>("LoadAchievementsResult");
  c.Method<&SocialEx::LoadScoresResult>("LoadScoresResult");
  c.Method<&SocialEx::LoadUsersResult>("LoadUsersResult");
}

}  // namespace Tessark

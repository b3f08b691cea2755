#pragma once

#include <string>
#include <vector>

#include "core/lua/lua_table.h"
#include "platform/services/social/social_records.h"

namespace Tessark {

/// The scripts' way to the active social platform. It sends no messages: each result goes to the
/// function of the handler's name in a table of its own, and is dropped while there is none.
class SocialEx : public ScriptComponent {
 public:
  /// The result of the last authentication. Reports are made only while it is true.
  bool game_center_state = false;
  bool is_logining = false;

  void RegisterLuaObj(LuaTable& table) { lua_obj = Share(table); }

  /// Does nothing while an authentication is pending.
  void Authenticate();
  void ReportGameCenterScore(int64_t score, std::string board);
  void ReportGameCenterProgress(std::string achievementID, double progress);
  void LoadAchievementDescriptions();
  void LoadAchievements();
  void LoadScores(std::string leaderboardID);
  void LoadUsers(std::vector<std::string> userIDs);
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  Shared<Social::UserProfile> GetlocalUser();

  void AuthenticatedResult(bool success);
  void GameCenterScoreResult(bool success);
  void ProgressReportedResult(bool success);
  void LoadAchievementDescriptionsResult(const std::vector<Social::AchievementDescription>& array);
  void LoadAchievementsResult(const std::vector<Social::Achievement>& array);
  void LoadScoresResult(const std::vector<Social::Score>& array);
  void LoadUsersResult(const std::vector<Shared<Social::UserProfile>>& array);

  static void Declare(Class<SocialEx>& c);

 private:
  void Tell(const char* function_name, const Value& result);

  Shared<LuaTable> lua_obj;
};

}  // namespace Tessark
